// Plays the browser build in headless Chromium as a phone would: touch, the page hidden and shown,
// a reload that continues the saved game, a damaged save, the house's advertisements and the
// walkthrough page opened in a new tab, and a recording page's script replayed headless.
//   node tests/web/browser_test.mjs   (after scripts/web --build-only; ER_WEB_DIR picks another build)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import {
  buildDir, canvasColours, clip, label, LOAD_TIMEOUT_MS, pagePoint, PHONE, repo, SAVE_ITEM, stageFit, start, state,
  tap, waitForLabel, watch,
} from './harness.mjs';
import { comparePicture, pictureLibrary, PICTURES } from './pictures.mjs';

let run;
before(async () => {
  run = await start();
});
after(async () => {
  await run?.stop();
});

// `?ads=0` unless asked otherwise: the house's interstitial would cover the play page these tests tap. The
// test mode gives the page the hook the tests read.
async function openGame(context, query = '?ads=0') {
  const page = await context.newPage();
  const seen = watch(page);
  await page.goto(run.url + query + (query ? '&' : '?') + 'test=1');
  await waitForLabel(page, 'playpage', LOAD_TIMEOUT_MS);
  return { page, seen };
}

// The page's own visibility, as the phone's home button or a switch of apps changes it. Headless Chromium
// keeps a background tab 'visible' and fires nothing, so the state is set and the event sent by hand.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const savedGame = (page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k) || 'null'), SAVE_ITEM);

test('a new game walks scenes by touch, is saved when hidden, and continues after a reload', async () => {
  const context = await run.browser.newContext(PHONE);
  const { page, seen } = await openGame(context);

  // Crisp: the backing store is the viewport in device pixels, the stage stretched over all of it.
  const surface = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
  });
  assert.deepEqual(surface, { w: 1600, h: 960, cssW: 800, cssH: 480 });
  assert.ok((await canvasColours(page)) > 8, 'the play page is drawn');
  assert.equal((await clip(page, 'loadbtn')).frame, 1, 'a first launch offers no continue');
  await page.screenshot({ path: `${buildDir}/web-playpage.png` });

  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await waitForLabel(page, 'main');
  assert.equal((await state(page)).MyVar.lastFrame, 4);

  await tap(page, 'Left_btn');
  await waitForLabel(page, 'f1');
  await tap(page, 'Right_btn');
  await waitForLabel(page, 'f2');
  assert.equal((await state(page)).MyVar.lastFrame, 6);
  await page.screenshot({ path: `${buildDir}/web-f2.png` });

  await setHidden(page, true);
  assert.equal((await state(page)).MyVar.gamedeactive, true);
  const hiddenSave = await savedGame(page);
  assert.equal(hiddenSave?.lastFrame, 6, 'hiding the page saves the game');
  assert.equal(hiddenSave.gamedeactive, true);
  await setHidden(page, false);
  assert.equal((await state(page)).MyVar.gamedeactive, false, 'showing it again resumes the game');

  // A reload continues where the player was last, not where the page was last hidden.
  await tap(page, 'Left_btn');
  await waitForLabel(page, 'main');
  await page.reload();
  await waitForLabel(page, 'playpage', LOAD_TIMEOUT_MS);
  assert.equal((await clip(page, 'loadbtn')).frame, 2, 'the saved game is offered');
  await tap(page, 'loadbtn');
  await waitForLabel(page, 'main');
  assert.equal((await state(page)).MyVar.lastFrame, 4);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

test('a damaged save is kept aside and a new game starts, with the mouse as the pointer', async () => {
  const context = await run.browser.newContext({ viewport: { width: 800, height: 480 } });
  await context.addInitScript((k) => {
    if (!sessionStorage.getItem('seeded')) {
      localStorage.setItem(k, '{broken');
      sessionStorage.setItem('seeded', '1');
    }
  }, SAVE_ITEM);
  const { page, seen } = await openGame(context);

  assert.equal((await clip(page, 'loadbtn')).frame, 1, 'nothing to continue');
  const items = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  assert.equal(items[`${SAVE_ITEM}.damaged-1`], '{broken', 'the damaged data is kept');
  assert.equal(items[SAVE_ITEM], undefined);
  assert.equal(seen.console.filter((l) => l.includes('could not be read')).length, 1, 'said once');

  const at = await pagePoint(page, 'play_btn');
  await page.mouse.click(at.x, at.y);
  await waitForLabel(page, 'instrcutionpage');
  assert.deepEqual(seen.errors, []);
  await context.close();
});

test('a tap is one click: no emulated mouse click follows a touch', async () => {
  const context = await run.browser.newContext(PHONE);
  const { page } = await openGame(context);
  // Counts every press the stage would see: a touch followed by its emulated mouse events would be two.
  await page.evaluate(() => {
    window.presses = 0;
    const canvas = document.getElementById('canvas');
    canvas.addEventListener('mousedown', () => ++window.presses);
    canvas.addEventListener('touchstart', () => ++window.presses);
  });
  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  assert.equal(await page.evaluate(() => window.presses), 1);
  await context.close();
});

test('the page fills a phone held sideways and hints to turn one held upright', async () => {
  const context = await run.browser.newContext({ ...PHONE, viewport: { width: 480, height: 800 } });
  const { page } = await openGame(context);
  const look = await page.evaluate(() => {
    const hint = getComputedStyle(document.getElementById('rotate')).display;
    const c = document.getElementById('canvas');
    return { hint, w: c.width, h: c.height, scroll: document.documentElement.scrollHeight };
  });
  assert.notEqual(look.hint, 'none');
  assert.deepEqual([look.w, look.h, look.scroll], [960, 1600, 800]);
  await page.setViewportSize({ width: 800, height: 480 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1600, null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display), 'none');
  await context.close();
});

test('the canvas painter draws SVG files as the browser does', async () => {
  const context = await run.browser.newContext({ viewport: { width: 800, height: 480 } });
  const { page, seen } = await openGame(context);
  const library = pictureLibrary(PICTURES.map((p) => p.file));
  for (const picture of PICTURES) {
    const d = await comparePicture(page, library, picture.file);
    assert.equal(d.error, undefined, `${picture.file}: ${d.error}`);
    assert.ok(d.mean <= picture.mean, `${picture.file}: mean difference ${d.mean}`);
    assert.ok(d.over <= picture.over, `${picture.file}: ${d.over} of the pixels differ by more than 64`);
  }
  assert.equal(await page.evaluate(() => Module.erCanvas.canvas.id), 'canvas', 'the game draws on its own canvas again');
  assert.deepEqual(seen.errors, []);
  await context.close();
});

const WALKTHROUGH = 'https://elevenrooms.example/walkthrough';
const shown = (page, path) => page.evaluate((p) => window.elevenrooms.bounds(p) !== null, path);
// Waits until the first clip of that name in the tree has the property's value (touches reach the game
// on its next frame).
const untilClip = (page, name, key, value) =>
  page.waitForFunction(
    ([n, k, v]) => {
      const stack = [window.elevenrooms.tree()];
      while (stack.length) {
        const c = stack.shift();
        if (c.name === n) return c[k] === v;
        stack.unshift(...c.children);
      }
      return false;
    },
    [name, key, value],
    { timeout: 10000, polling: 50 },
  );

test('the house shows the interstitial and the banner, and the dialog leads through the video to a new tab', async () => {
  const context = await run.browser.newContext(PHONE);
  await context.route('https://elevenrooms.example/**', (route) => route.fulfill({ body: 'the walkthrough' }));
  const { page, seen } = await openGame(context, '');

  assert.ok(await shown(page, 'overlay.interstitial'), 'the loader shows the card near its end');
  await tap(page, 'overlay.interstitial.close_btn');
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.interstitial') === null, null, { timeout: 5000 });
  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await waitForLabel(page, 'main');
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.banner') !== null, null, { timeout: 5000 });
  await page.screenshot({ path: `${buildDir}/web-banner.png` });

  await tap(page, 'walk_btn');
  await untilClip(page, 'watch_vid', 'visible', true);
  await tap(page, 'watch_vid.vid_Btn');
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.video') !== null, null, { timeout: 5000 });
  const tab = context.waitForEvent('page');
  await tap(page, 'overlay.video.close_btn');
  const opened = await tab;
  await opened.waitForLoadState();
  assert.equal(opened.url(), WALKTHROUGH);
  await untilClip(page, 'watch_vid', 'visible', false);
  assert.equal((await state(page)).MyVar.screenDismiss, true);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

test('with ?ads=0 no advertisement shows and the game plays the same', async () => {
  const context = await run.browser.newContext(PHONE);
  const { page, seen } = await openGame(context);
  assert.equal(await shown(page, 'overlay.interstitial'), false);
  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await waitForLabel(page, 'main');
  // Two seconds of play: a banner would have arrived by then.
  await untilClip(page, 'timer_txt', 'text', '00:02');
  assert.equal(await shown(page, 'overlay.banner'), false);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

// Two animation frames: what a touch did (the game takes it on its next frame) has been drawn.
const frames = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));

// Where the canvas's backing store shows the stage: the bounds of every pixel that is not the dark frame.
const FRAME = [14, 15, 19];
function drawnStage(page) {
  return page.evaluate((frame) => {
    const c = document.getElementById('canvas');
    const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let x0 = c.width, y0 = c.height, x1 = -1, y1 = -1;
    for (let y = 0; y < c.height; ++y)
      for (let x = 0; x < c.width; ++x) {
        const i = 4 * (y * c.width + x);
        if (px[i] === frame[0] && px[i + 1] === frame[1] && px[i + 2] === frame[2]) continue;
        x0 = Math.min(x0, x), x1 = Math.max(x1, x), y0 = Math.min(y0, y), y1 = Math.max(y1, y);
      }
    return { w: c.width, h: c.height, x: x0, y: y0, sw: x1 - x0 + 1, sh: y1 - y0 + 1 };
  }, FRAME);
}

// The stage keeps its aspect, fills the axis that limits it and is centred, the rest being the frame.
function assertFitted(d, what) {
  const scale = Math.min(d.w / 800, d.h / 480);
  assert.ok(Math.abs(d.sw - 800 * scale) <= 1.5 && Math.abs(d.sh - 480 * scale) <= 1.5,
    `${what}: the stage shows ${d.sw} x ${d.sh} on ${d.w} x ${d.h}, not ${800 * scale} x ${480 * scale}`);
  assert.ok(Math.abs(d.x - (d.w - d.sw) / 2) <= 1 && Math.abs(d.y - (d.h - d.sh) / 2) <= 1,
    `${what}: the stage at (${d.x}, ${d.y}) is not centred`);
}

test('the stage keeps its proportions on every screen, sharp, and taps land where it is drawn', async () => {
  const screens = [
    { name: 'phone-2532x1170', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 },
    { name: '800x480', viewport: { width: 800, height: 480 }, deviceScaleFactor: 1 },
    { name: '1600x960', viewport: { width: 1600, height: 960 }, deviceScaleFactor: 1 },
  ];
  for (const screen of screens) {
    const { name, ...options } = screen;
    const context = await run.browser.newContext({ ...PHONE, ...options });
    const { page, seen } = await openGame(context);
    const d = await drawnStage(page);
    assert.deepEqual([d.w, d.h], [screen.viewport.width * screen.deviceScaleFactor,
      screen.viewport.height * screen.deviceScaleFactor], `${name}: one backing pixel per device pixel`);
    assertFitted(d, name);
    await page.screenshot({ path: `${buildDir}/web-stage-${name}.png` });
    assert.deepEqual(seen.errors, []);
    await context.close();
  }

  // A window resized under the game: the stage follows, and a tap aimed through the new fit lands.
  const context = await run.browser.newContext(PHONE);
  const { page } = await openGame(context);
  await page.setViewportSize({ width: 700, height: 600 });
  await page.waitForFunction(() => document.getElementById('canvas').height === 1200, null, { timeout: 5000 });
  await frames(page);
  const d = await drawnStage(page);
  assertFitted(d, '700 x 600');
  const fit = await stageFit(page);
  assert.ok(fit.y > 50, 'a frame above and below the stage');
  await page.screenshot({ path: `${buildDir}/web-stage-resized-700x600.png` });
  // A touch on the frame above the play button reaches nothing.
  const play = await pagePoint(page, 'play_btn');
  await page.touchscreen.tap(play.x, fit.y / 2);
  await frames(page);
  assert.equal(await label(page), 'playpage');
  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  await context.close();
});

test('the shipped page has no debug hook; only the test mode has one', async () => {
  const context = await run.browser.newContext(PHONE);
  const page = await context.newPage();
  const seen = watch(page);
  await page.goto(`${run.url}?ads=0`);
  // The game runs: the loader draws.
  await page.waitForFunction(() => {
    const c = document.getElementById('canvas');
    return c.width > 1 && typeof _er_hook_state === 'function';
  }, null, { timeout: LOAD_TIMEOUT_MS, polling: 50 });
  await frames(page);
  assert.ok((await canvasColours(page)) > 2, 'the page draws the game');
  const look = await page.evaluate(() => ({
    hook: typeof window.elevenrooms,
    state: UTF8ToString(_er_hook_state()),
    tree: UTF8ToString(_er_hook_tree()),
  }));
  assert.deepEqual(look, { hook: 'undefined', state: 'null', tree: 'null' });
  assert.deepEqual(seen.errors, []);
  await context.close();
});

test('the back gesture closes one level at a time and never leaves the page', async () => {
  const context = await run.browser.newContext(PHONE);
  const { page, seen } = await openGame(context, '');
  const start = page.url();
  // The house's card over the play page is the top level; its close control answers the gesture.
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.interstitial') !== null, null, { timeout: 5000 });
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.interstitial') === null, null, { timeout: 5000 });
  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await waitForLabel(page, 'main');
  await tap(page, 'menubtn');
  await page.waitForFunction(() => window.elevenrooms.state().Ads.menustart === true, null, { timeout: 5000 });
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => window.elevenrooms.state().Ads.menustart === false, null, { timeout: 5000 });
  // Nothing open: the gesture does nothing, the game stays.
  await page.evaluate(() => history.back());
  await page.keyboard.press('Escape');
  await frames(page);
  assert.equal(await label(page), 'main');
  assert.equal(page.url(), start);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

// The Web Speech API stubbed before the page loads: each utterance is recorded, nothing is heard.
async function stubSpeech(context) {
  await context.addInitScript(() => {
    window.spokenLines = [];
    window.SpeechSynthesisUtterance = function (text) { this.text = text; };
    Object.defineProperty(window, 'speechSynthesis', {
      configurable: true,
      value: { speak: (u) => window.spokenLines.push(u.text), cancel: () => {} },
    });
  });
}

const liveRegion = (page) => page.evaluate(() => document.getElementById('live').textContent.trim());
const spoken = (page) => page.evaluate(() => window.spokenLines);

test('the live region holds the last line said, and ?speech=1 says it through the speech API', async () => {
  for (const speech of [false, true]) {
    const context = await run.browser.newContext(PHONE);
    await stubSpeech(context);
    const { page, seen } = await openGame(context, speech ? '?ads=0&speech=1' : '?ads=0');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { name: c.getAttribute('aria-label'), role: c.getAttribute('role') };
    });
    assert.match(canvas.name, /Eleven Rooms/);
    const live = await page.evaluate(() => {
      const r = document.getElementById('live');
      return { polite: r.getAttribute('aria-live'), role: r.getAttribute('role') };
    });
    assert.deepEqual(live, { polite: 'polite', role: 'status' });
    await tap(page, 'play_btn');
    await waitForLabel(page, 'instrcutionpage');
    await tap(page, 'next_btn');
    await waitForLabel(page, 'main');
    await page.waitForFunction(() => document.getElementById('live').textContent.trim() === 'Entrance hall', null,
                               { timeout: 5000 });
    await tap(page, 'board.d4');
    await page.waitForFunction(() => window.elevenrooms.state().MyVar.TopCount === 4, null, { timeout: 5000 });
    await frames(page);
    await tap(page, 'board.m4.Symbol579_126.hint');
    const hint = 'Hint: Something on this shelf can be taken. Once it is yours, tap it in the strip to look at it closely.';
    await page.waitForFunction((h) => document.getElementById('live').textContent.trim() === h, hint, { timeout: 5000 });
    assert.equal(await liveRegion(page), hint);
    const said = await spoken(page);
    if (speech) {
      assert.equal(said[0], 'Entrance hall');
      assert.equal(said.at(-1), hint, 'the message is said last');
    } else {
      assert.deepEqual(said, [], 'speech is off without ?speech=1');
    }
    assert.deepEqual(seen.errors, []);
    await context.close();
  }
});

test('Tab and Enter play into the first room without a pointer, and the page keeps its own focus', async () => {
  const context = await run.browser.newContext(PHONE);
  const { page, seen } = await openGame(context, '');
  const focus = () => page.evaluate(() => window.elevenrooms.focus());
  async function focusTo(path) {
    for (let i = 0; i < 40 && (await focus()) !== path; i++) await page.keyboard.press('Tab');
    assert.equal(await focus(), path);
  }
  // The house's card over the play page is the topmost level: Tab goes round its close control alone.
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.interstitial') !== null, null, { timeout: 5000 });
  await focusTo('overlay.interstitial.close_btn');
  await page.keyboard.press('Tab');
  assert.equal(await focus(), 'overlay.interstitial.close_btn');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.elevenrooms.bounds('overlay.interstitial') === null, null, { timeout: 5000 });

  await focusTo('play_btn');
  await page.keyboard.press('Enter');
  await waitForLabel(page, 'instrcutionpage');
  await focusTo('next_btn');
  await page.keyboard.press('Space');
  await waitForLabel(page, 'main');
  await focusTo('board.d4');
  // The ring is drawn (by the next frames): its yellow band runs 3 to 6 stage pixels left of the place.
  await frames(page);
  const ringAt = await page.evaluate(() => {
    const b = window.elevenrooms.bounds('board.d4');
    return { x: b.x - 4.5, y: b.y + b.h / 2 };
  });
  const fit = await stageFit(page);
  const ink = await page.evaluate(({ x, y }) => {
    const c = document.getElementById('canvas');
    const ratio = c.width / c.clientWidth;
    return Array.from(c.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data);
  }, { x: fit.x + ringAt.x * fit.scale, y: fit.y + ringAt.y * fit.scale });
  assert.ok(ink[0] > 200 && ink[1] > 170 && ink[2] < 90, `the ring's yellow at the place's edge, found ${ink}`);
  await page.keyboard.press('Enter');
  // The view opens and the focus follows it onto its first control.
  await page.waitForFunction(() => window.elevenrooms.focus() === 'board.m4.Symbol62_122.mc1', null, { timeout: 5000 });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.elevenrooms.focus() === 'board.d4', null, { timeout: 5000 });
  // Tab moved the game's focus only: the page's stayed where it was, and nothing scrolled.
  assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
  assert.equal(await page.evaluate(() => window.scrollY), 0);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

test('a recording page saves the game as a driver script that replays headless, and keeps it over a reload', async () => {
  const context = await run.browser.newContext({ ...PHONE, acceptDownloads: true });
  const { page, seen } = await openGame(context, '?ads=0&record=1');
  await tap(page, 'play_btn');
  await waitForLabel(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await waitForLabel(page, 'main');
  await tap(page, 'board.d16');
  await page.waitForFunction(() => window.elevenrooms.bounds('board.m16.Symbol66_257.pt3') !== null, null,
    { timeout: 5000 });
  await tap(page, 'board.m16.Symbol66_257.pt3');
  await page.waitForFunction(() => window.elevenrooms.state().MyVar.WhiteArr[3] === 0, null, { timeout: 5000 });
  // The menu answers once the taken piece has landed and the gate is open again.
  for (let i = 0; i < 20 && !(await state(page)).Ads.menustart; i++) {
    await tap(page, 'menubtn');
    await frames(page);
  }
  assert.equal((await state(page)).Ads.menustart, true, 'the menu opened');
  const [download] = await Promise.all([page.waitForEvent('download'), tap(page, 'menubg.saveRecBtn')]);
  const file = `${buildDir}/web-recording.er`;
  await download.saveAs(file);
  const recording = readFileSync(file, 'utf8');
  assert.match(recording, /^expect MyVar\.WhiteArr == \["", 1, 1, 0,/m);
  assert.match(recording, /^service ads unsupported$/m);
  const game = `${repo}/build/elevenrooms`;
  if (existsSync(game)) {
    execFileSync(game, ['--headless', '--script', file], { stdio: ['ignore', 'ignore', 'pipe'] });
  } else {
    console.log(`# ${game} is not built: the recording's headless replay is skipped`);
  }
  await page.reload();
  await waitForLabel(page, 'playpage', LOAD_TIMEOUT_MS);
  const kept = await page.evaluate(() => localStorage.getItem('elevenrooms/last-recording'));
  assert.match(kept ?? '', /^expect root\.label == "main"$/m, 'the page keeps the last recording');
  assert.deepEqual(seen.errors, []);
  await context.close();
});
