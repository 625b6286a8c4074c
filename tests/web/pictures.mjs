// The canvas painter against the browser's own SVG renderer: a few SVG files read the way the build reads
// the game's pictures, drawn by the game's canvas painter (the page's _er_probe_picture), and the same
// files drawn by Chromium as images.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { repo } from './harness.mjs';

// Anti-aliasing differs at edges; a wrong shape, paint or place differs over whole areas. Text is placed
// by the painter's own line metrics, so it gets a little more room.
export const PICTURES = [
  { file: 'tests/render/svg/curves.svg', mean: 0.8, over: 0.004 },
  { file: 'tests/render/svg/gradients.svg', mean: 0.8, over: 0.004 },
  { file: 'tests/render/svg/transforms.svg', mean: 0.8, over: 0.004 },
  { file: 'tests/render/svg/label.svg', mean: 1.0, over: 0.01 },
  { file: 'assets/art/rooms/Backdrop_f4.svg', mean: 0.8, over: 0.004 },
  { file: 'assets/art/controls/ArrowLeft.svg', mean: 0.8, over: 0.004 },
  { file: 'assets/art/items/Product55.svg', mean: 1.0, over: 0.01 },
];

// The interpreter the build uses: the first that imports svgelements.
function python() {
  for (const candidate of ['/usr/bin/python3', 'python3']) {
    try {
      execFileSync(candidate, ['-c', 'import svgelements'], { stdio: 'ignore' });
      return candidate;
    } catch {
      // try the next
    }
  }
  throw new Error('no python3 imports svgelements (Debian package python3-svgelements)');
}

// The files as a symbol library in the packed form the game embeds, base64 for the trip into the page.
export function pictureLibrary(files) {
  const paths = files.map((f) => `${repo}/${f}`);
  const json = execFileSync(python(), ['-B', `${repo}/tests/render/svg_library.py`, '-', ...paths]);
  const pack = execFileSync(python(), ['-B', `${repo}/assets/gen/pack_symbols.py`, '-', '-'], { input: json });
  return pack.toString('base64');
}

function viewBox(svg) {
  const m = svg.match(/viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"/);
  return { x: Number(m[1]), y: Number(m[2]), w: Math.round(Number(m[3])), h: Math.round(Number(m[4])) };
}

// Draws the file both ways on the page and returns the mean difference of a channel (0..255) and the
// share of pixels whose worst channel differs by more than 64.
export async function comparePicture(page, library, file) {
  const svg = readFileSync(`${repo}/${file}`, 'utf8');
  const name = basename(file, '.svg');
  return page.evaluate(async ({ library, svg, name, box }) => {
    const surface = (id) => {
      const c = document.createElement('canvas');
      c.id = id;
      c.width = box.w;
      c.height = box.h;
      document.body.appendChild(c);
      return c;
    };
    const ours = surface('probe-ours');
    const bytes = Uint8Array.from(atob(library), (c) => c.charCodeAt(0));
    const pack = _malloc(bytes.length);
    HEAPU8.set(bytes, pack);
    const args = [name, '#probe-ours'].map((s) => allocateUTF8(s));
    const error = UTF8ToString(_er_probe_picture(pack, bytes.length, args[0], args[1], box.w, box.h, box.x, box.y));
    [pack, ...args].forEach((a) => _free(a));
    if (error) return { error };
    const image = new Image();
    image.src = `data:image/svg+xml;base64,${btoa(unescape(encodeURIComponent(svg)))}`;
    await image.decode();
    const theirs = surface('probe-theirs');
    const ctx = theirs.getContext('2d');
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, box.w, box.h);
    ctx.drawImage(image, 0, 0, box.w, box.h);
    const a = ours.getContext('2d').getImageData(0, 0, box.w, box.h).data;
    const b = ctx.getImageData(0, 0, box.w, box.h).data;
    let sum = 0;
    let over = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = [0, 1, 2].map((k) => Math.abs(a[i + k] - b[i + k]));
      sum += d[0] + d[1] + d[2];
      if (Math.max(...d) > 64) ++over;
    }
    ours.remove();
    theirs.remove();
    return { mean: sum / ((3 * a.length) / 4), over: over / (a.length / 4) };
  }, { library, svg, name, box: viewBox(svg) });
}
