// What the browser tests and the figures share: the served build, Debian's (or the user's) Chromium, and
// the page's debug hook read through Playwright.
import { execFileSync } from 'node:child_process';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = resolve(process.env.ER_WEB_DIR || `${repo}/build-web`);
export const SAVE_ITEM = 'elevenrooms/morvath31kel';
// The loader plays in real time; a slow machine still gets through it well within this.
export const LOAD_TIMEOUT_MS = 30000;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (set CHROMIUM to its executable)');
  }
}

export async function start() {
  const { server, url } = await serve(buildDir);
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
  return {
    url,
    browser,
    async stop() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A phone held sideways.
export const PHONE = { viewport: { width: 800, height: 480 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// Fails the caller on any uncaught page error; keeps the console for checks.
export function watch(page) {
  const console = [];
  const errors = [];
  page.on('console', (m) => console.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  return { console, errors };
}

export const label = (page) => page.evaluate(() => window.elevenrooms.tree().label);
export const state = (page) => page.evaluate(() => window.elevenrooms.state());

// The first clip of that name in tree pre-order, as the hook's tree() shows it.
export async function clip(page, name) {
  const tree = await page.evaluate(() => window.elevenrooms.tree());
  const stack = [tree];
  while (stack.length) {
    const c = stack.shift();
    if (c.name === name) return c;
    stack.unshift(...c.children);
  }
  return null;
}

export async function waitForLabel(page, wanted, timeout = 5000) {
  await page.waitForFunction((l) => window.elevenrooms?.tree().label === l, wanted, { timeout, polling: 50 });
}

// Where the stage lies on the canvas, in CSS pixels: the largest uniform scale that fits its backing
// store, centred on whole device pixels, as the game draws it.
export async function stageFit(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const scale = Math.min(c.width / 800, c.height / 480);
    const ratio = c.width / c.clientWidth;
    return {
      scale: scale / ratio,
      x: Math.floor((c.width - 800 * scale) / 2) / ratio,
      y: Math.floor((c.height - 480 * scale) / 2) / ratio,
    };
  });
}

// Where a clip shows on the page, in CSS pixels: the centre of its stage bounds through the stage's fit.
export async function pagePoint(page, path) {
  const b = await page.evaluate((p) => window.elevenrooms.bounds(p), path);
  if (!b || b.w <= 0 || b.h <= 0) return null;
  const fit = await stageFit(page);
  return { x: fit.x + (b.x + b.w / 2) * fit.scale, y: fit.y + (b.y + b.h / 2) * fit.scale };
}

export async function tap(page, path) {
  const at = await pagePoint(page, path);
  if (!at) throw new Error(`${path} is not on the stage`);
  await page.touchscreen.tap(at.x, at.y);
}

// Distinct colours in a sample of the canvas: a blank or failed drawing has one or two.
export async function canvasColours(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = 200;
    copy.height = 120;
    const ctx = copy.getContext('2d');
    ctx.drawImage(canvas, 0, 0, 200, 120);
    const px = ctx.getImageData(0, 0, 200, 120).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  });
}
