// Figures of the browser build: download sizes, the time from navigation to the first drawn frame in
// headless Chromium (median of 5 loads) and the cost of drawing the play page (mean of 100 draws).
//   node tests/web/figures.mjs   (after scripts/web --build-only)
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { buildDir, LOAD_TIMEOUT_MS, PHONE, start, waitForLabel } from './harness.mjs';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;

for (const file of ['elevenrooms.wasm', 'elevenrooms.js']) {
  const bytes = readFileSync(`${buildDir}/${file}`);
  console.log(`${file}: ${kb(bytes.length)} raw, ${kb(gzipSync(bytes, { level: 9 }).length)} gzipped`);
}

const run = await start();
try {
  const firsts = [];
  let drawMs = 0;
  for (let i = 0; i < 5; ++i) {
    const context = await run.browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(`${run.url}?test=1`);
    await page.waitForFunction(() => window.elevenrooms?.firstDrawMs != null, null, { timeout: LOAD_TIMEOUT_MS });
    firsts.push(await page.evaluate(() => window.elevenrooms.firstDrawMs));
    if (i === 0) {
      await waitForLabel(page, 'playpage', LOAD_TIMEOUT_MS);
      drawMs = await page.evaluate(() => window.elevenrooms.drawCost(100));
    }
    await context.close();
  }
  console.log(`first drawn frame: ${median(firsts).toFixed(0)} ms after navigation (median of ${firsts.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`drawing the play page: ${drawMs.toFixed(2)} ms of drawing calls per frame (mean of 100, 1600x960)`);
} finally {
  await run.stop();
}
