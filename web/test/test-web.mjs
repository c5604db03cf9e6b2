// Plays the browser build in Debian's headless Chromium, served from localhost, and checks what a
// player sees: the first visit reaches the home screen and one scripted harvest brings points
// home (screenshots checked pixel by pixel), the page letterboxes the design screen, the save
// outlives a reload, and a returning player's page comes up on the home screen. Prints the figures
// of the run (download size, time to the home screen, frame times).
//
//   node test-web.mjs --page DIR [--out DIR] [--chromium PATH]
//
// Exits 0 when every check passed, 1 (after saying which failed) otherwise.
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const options = { page: null, out: null, chromium: '/usr/bin/chromium' };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in options) || i + 1 >= process.argv.length) {
    console.error(`test-web: unknown or incomplete option ${process.argv[i]}`);
    process.exit(2);
  }
  options[name] = process.argv[i + 1];
}
if (!options.page || !fs.existsSync(path.join(options.page, 'index.html'))) {
  console.error('test-web: --page must name the folder of the built page (build-web/page)');
  process.exit(2);
}
options.out = options.out || fs.mkdtempSync(path.join(os.tmpdir(), 'hamcam-web-test-'));
fs.mkdirSync(options.out, { recursive: true });

const HOME_SCENE = 'game::GameScene';
const HARVEST_SCENE = 'harvest::HarvestScene';
const FLOW_GAME_START = 12;
const FLOW_HARVEST_START = 23;
// Camera kind 4 is the black hamster; at level 1 it always brings its first food, an "SSR".
const SSR_CAMERA_KIND = 4;
const BLACK_LEVEL_KEY = 'HamsterLevel_4';

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) {
    failures.push(what);
  }
  return ok;
}

// --- the server: the page's folder, and what each file costs to download -------------------------
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};
const served = new Map(); // path -> { bytes, gzipBytes }
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(options.page, path.normalize(name === '/' ? '/index.html' : name));
  if (!file.startsWith(path.resolve(options.page))) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(file, (error, body) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    if (!served.has(name)) {
      served.set(name, { bytes: body.length, gzipBytes: zlib.gzipSync(body, { level: 9 }).length });
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    response.end(body);
  });
});
options.page = path.resolve(options.page);
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;

// --- the browser ---------------------------------------------------------------------------------
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hamcam-chromium-'));
const viewport = { width: 800, height: 900 };
const context = await chromium.launchPersistentContext(profile, {
  executablePath: options.chromium,
  headless: true,
  args: ['--headless=new', '--enable-unsafe-swiftshader', '--no-first-run'],
  viewport,
});
const page = context.pages()[0] || (await context.newPage());
const pageErrors = [];
page.on('pageerror', (error) => pageErrors.push(error.message));
const log = [];
page.on('console', (message) => log.push(`${message.type()}: ${message.text()}`));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ask = (fn, arg) => page.evaluate(fn, arg);

// Polls `probe` (run in the page) every 50 ms until it answers truthy; the answer, or null after
// `seconds`.
async function until(probe, seconds, arg) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const answer = await ask(probe, arg).catch(() => null);
    if (answer) {
      return answer;
    }
    await sleep(50);
  }
  return null;
}

const atRestOnHome = ({ home, flow }) =>
  window.hamcam && hamcam.started() && hamcam.scene() === home && hamcam.flowState() === flow;

// A PNG of the page's file system, decoded; null when it is not there.
async function shot(file) {
  const text = await ask((p) => hamcam.fileBase64(p), file);
  if (text === null) {
    return null;
  }
  const bytes = Buffer.from(text, 'base64');
  fs.writeFileSync(path.join(options.out, path.basename(file)), bytes);
  return PNG.sync.read(bytes);
}

// Pixels of a design rectangle (points, origin bottom left) that differ between two shots of the
// design screen by more than `tolerance` in any channel.
function differing(a, b, rect, tolerance = 24) {
  let count = 0;
  for (let y = 960 - rect.y - rect.h; y < 960 - rect.y; y++) {
    for (let x = rect.x; x < rect.x + rect.w; x++) {
      const i = (y * a.width + x) * 4;
      for (let c = 0; c < 3; c++) {
        if (Math.abs(a.data[i + c] - b.data[i + c]) > tolerance) {
          count++;
          break;
        }
      }
    }
  }
  return count;
}

function distinctColours(png) {
  const seen = new Set();
  for (let i = 0; i < png.data.length; i += 4 * 7) {
    seen.add((png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2]);
  }
  return seen.size;
}

function pixel(png, x, y) {
  const i = (y * png.width + x) * 4;
  return [png.data[i], png.data[i + 1], png.data[i + 2]];
}

const figures = {};
try {
  // --- a first visit, playing the scripted harvest -------------------------------------------------
  const opened = Date.now();
  await page.goto(`${base}/index.html?script=harvest-once.script`);
  const firstHome = await until(
    () => window.hamcam && hamcam.started() && hamcam.scene() !== '(no scene)' && hamcam.frames() > 0,
    60,
  );
  check(firstHome !== null, 'the first visit starts the game');
  const played = await until(
    () => {
      const state = window.hamcam && hamcam.started() ? hamcam.scriptState() : 'none';
      return state !== 'playing' && state !== 'none' ? state : null;
    },
    90,
  );
  check(played === 'finished', `the harvest script plays to its end (${played})`);
  check((await ask(() => hamcam.storeInMemory())) === false, 'the save is kept in IndexedDB');
  const balance = await ask(() => hamcam.balance());
  check(balance > 0, `the harvest brought points home (balance ${balance})`);

  const before = await shot('/shots/home-before.png');
  const harvest = await shot('/shots/harvest.png');
  const after = await shot('/shots/home-points.png');
  if (check(before && harvest && after, 'the script wrote its three screenshots')) {
    check(
      [before, harvest, after].every((png) => png.width === 640 && png.height === 960),
      'the screenshots are of the 640 x 960 design screen',
    );
    check(distinctColours(after) > 200, `the home screen is drawn (${distinctColours(after)} colours)`);
    // The balance's digits sit at the left of the top band; 0 before, the catch's points after.
    const band = { x: 80, y: 890, w: 400, h: 70 };
    const digits = differing(before, after, band);
    check(digits >= 150, `the balance shows the new points (${digits} pixels changed in its band)`);
    const whole = { x: 0, y: 0, w: 640, h: 960 };
    const harvestChange = differing(before, harvest, whole);
    check(harvestChange > 640 * 960 * 0.3, `the harvest screen replaced the home screen (${harvestChange} pixels)`);
  }

  // --- the page letterboxes the design screen -------------------------------------------------------
  const pageShot = PNG.sync.read(await page.screenshot({ path: path.join(options.out, 'page.png') }));
  const scale = Math.min(viewport.width / 640, viewport.height / 960);
  const left = Math.floor((viewport.width - 640 * scale) / 2);
  const bar = pixel(pageShot, Math.floor(left / 2), viewport.height / 2);
  const inside = pageShot.width > 0 ? distinctColours(pageShot) : 0;
  check(left > 10 && bar.every((c) => c < 8), `the bars beside the design screen are black (${bar})`);
  check(inside > 200, 'the page shows the game on its canvas');

  // --- the save outlives the tab --------------------------------------------------------------------
  const saved = await until(() => hamcam.saveSettled() && Module.hamcamSave.written > 0, 10);
  check(saved !== null, 'the save was copied to IndexedDB');
  const reopened = Date.now();
  await page.goto(`${base}/index.html`);
  const back = await until(atRestOnHome, 60, { home: HOME_SCENE, flow: FLOW_GAME_START });
  figures.homeInteractiveSeconds = (Date.now() - reopened) / 1000;
  check(back !== null, `a returning player's page comes up on the home screen (${figures.homeInteractiveSeconds} s)`);
  const kept = await ask(() => hamcam.balance());
  check(kept === balance, `the balance is kept across the reload (${kept}, was ${balance})`);

  // --- frame times: the home screen at rest, then an SSR harvest ------------------------------------
  const framesBefore = await ask(() => hamcam.frames());
  const restStarted = Date.now();
  await sleep(3000);
  figures.homeFramesPerSecond =
    ((await ask(() => hamcam.frames())) - framesBefore) / ((Date.now() - restStarted) / 1000);
  await ask(([key]) => hamcam.setStoreNumber(key, 1), [BLACK_LEVEL_KEY]);
  check(await ask((kind) => hamcam.openHarvest(kind), SSR_CAMERA_KIND), 'the home screen opens a harvest');
  const shown = await until(
    ({ scene, flow }) => hamcam.scene() === scene && hamcam.flowState() === flow,
    20,
    { scene: HARVEST_SCENE, flow: FLOW_HARVEST_START },
  );
  check(shown !== null, 'the SSR harvest shows its result');
  await sleep(3000);
  await page.screenshot({ path: path.join(options.out, 'page-ssr.png') });
  figures.frameStats = await ask(() => hamcam.frameStats());
  figures.firstVisitToEndOfScript = (Date.now() - opened) / 1000;
  check(pageErrors.length === 0, `no errors on the page${pageErrors.length ? ': ' + pageErrors.join('; ') : ''}`);

  // --- a browser that refuses IndexedDB: the game plays on, in memory, and says so -----------------
  const refusing = await chromium.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless=new', '--enable-unsafe-swiftshader'],
  });
  try {
    const privatePage = await (await refusing.newContext({ viewport })).newPage();
    await privatePage.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    });
    await privatePage.goto(`${base}/index.html`);
    const playing = await privatePage
      .waitForFunction(() => window.hamcam && hamcam.started() && hamcam.frames() > 30, null, {
        timeout: 60000,
      })
      .then(() => true, () => false);
    check(playing, 'without IndexedDB the game still starts');
    check(await privatePage.evaluate(() => hamcam.storeInMemory()), 'without IndexedDB the store is kept in memory');
    const notice = await privatePage.evaluate(() => {
      const element = document.getElementById('hamcam-notice');
      return element.hidden ? null : element.textContent;
    });
    check(notice !== null && notice.includes('セーブできません'), `the page says the game is not saved (${notice})`);
    await privatePage.screenshot({ path: path.join(options.out, 'page-unsaved.png') });
  } finally {
    await refusing.close();
  }

  // --- ?lang=en: a first visit in English plays the same harvest, with the English hint line ------
  const english = await chromium.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless=new', '--enable-unsafe-swiftshader'],
  });
  try {
    const englishPage = await (await english.newContext({ viewport })).newPage();
    await englishPage.goto(`${base}/index.html?lang=en&script=harvest-once.script`);
    const englishPlayed = await englishPage
      .waitForFunction(
        () => window.hamcam && hamcam.started() && !['playing', 'none'].includes(hamcam.scriptState()),
        null,
        { timeout: 90000 },
      )
      .then(() => englishPage.evaluate(() => hamcam.scriptState()), () => 'timed out');
    check(englishPlayed === 'finished', `in English the harvest script plays to its end (${englishPlayed})`);
    check((await englishPage.evaluate(() => hamcam.balance())) > 0, 'in English the harvest brought points home');
    const text = await englishPage.evaluate((p) => hamcam.fileBase64(p), '/shots/home-before.png');
    if (check(text !== null && before, 'in English the script wrote its home screenshot')) {
      const bytes = Buffer.from(text, 'base64');
      fs.writeFileSync(path.join(options.out, 'home-before-en.png'), bytes);
      // The hint line on the band's message strip is the one text the home screen draws itself.
      const strip = { x: 20, y: 850, w: 500, h: 48 };
      const changed = differing(before, PNG.sync.read(bytes), strip);
      check(changed > 500, `in English the hint line speaks English (${changed} pixels differ on its strip)`);
    }
  } finally {
    await english.close();
  }
} catch (error) {
  check(false, `the run went through (${error.stack || error})`);
} finally {
  await context.close().catch(() => {});
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

fs.writeFileSync(path.join(options.out, 'console.log'), log.join('\n') + '\n');
let bytes = 0;
let gzipBytes = 0;
for (const [name, size] of served) {
  bytes += size.bytes;
  gzipBytes += size.gzipBytes;
  console.log(`  served ${name}: ${size.bytes} bytes, ${size.gzipBytes} gzip -9`);
}
console.log(`download: ${bytes} bytes, ${gzipBytes} bytes gzip -9 (each file once)`);
if (figures.homeInteractiveSeconds !== undefined) {
  console.log(`returning player's page to an interactive home screen: ${figures.homeInteractiveSeconds} s`);
}
if (figures.homeFramesPerSecond !== undefined) {
  console.log(`home screen at rest: ${figures.homeFramesPerSecond.toFixed(1)} frames a second`);
}
for (const [screen, stats] of Object.entries(figures.frameStats || {})) {
  if (screen === HOME_SCENE || screen === HARVEST_SCENE) {
    const w = stats.work;
    console.log(
      `frame work ${screen}: ${stats.frames} frames, median ${w.median} ms, p95 ${w.p95} ms, max ${w.max} ms`,
    );
  }
}
console.log(`screenshots and the page's console are in ${options.out}`);
if (failures.length > 0) {
  console.log(`test-web: ${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('test-web: every check passed');
