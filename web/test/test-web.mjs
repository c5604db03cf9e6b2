// Plays the browser build in Debian's headless Chromium, served from localhost, and checks what a
// player sees: the first visit reaches the home screen and one scripted harvest brings points
// home (screenshots checked pixel by pixel), the page letterboxes the design screen, the save
// outlives a reload, and a returning player's page comes up on the home screen from the offline
// copy without downloading the game again; with the network off the page reloads, plays a harvest
// and keeps the save; a new build with a changed bundle replaces the kept one on the next load
// with the network on; and a save file goes from the desktop runner into the page and back out to
// the runner with its balance, levels and open stars unchanged, while a bad file is refused with
// its reason. Prints the figures of the run (download size, first-visit and cached-visit times,
// frame times).
//
//   node test-web.mjs --page DIR [--out DIR] [--chromium PATH] [--desktop PATH]
//
// --desktop names the desktop runner (build/desktop/hamcam) for the save round trip; without it
// that part is skipped, and says so.
//
// Exits 0 when every check passed, 1 (after saying which failed) otherwise.
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const options = { page: null, out: null, chromium: '/usr/bin/chromium', desktop: null };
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
const TUTORIAL_SCENE = 'tutorial::TutorialScene';
const GROW_SCENE = 'grow::GrowScene';
// A sheet with text that the home screen draws: its file tells which language's copy was read.
const TEXT_SHEET = 'button_common.png';
const TEXT_SHEET_PATHS = { ja: '/assets/sheets/button_common.png', en: '/assets/en/sheets/button_common.png' };
// The files of a language's picture packages (en-first.js, ja-rest.data, ...).
const languagePackage = (language) => new RegExp(`^/${language}-(first|rest)\\.(js|data)$`);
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
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
const served = new Map(); // path -> { bytes, gzipBytes }, of the first build
const requests = []; // every path asked for, in order
let root = path.resolve(options.page); // the build being served
// While set, the downloads behind the running game (rest.data and each language's LANG-rest.data)
// are held back until released: the first screens must play without them.
let restHeld = null;
function holdRest() {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  restHeld = { held, release, asked: false };
  return restHeld;
}
const server = http.createServer(async (request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  requests.push(name);
  const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
  if (!file.startsWith(root)) {
    response.writeHead(403).end();
    return;
  }
  if (/^\/([a-z]+-)?rest\.data$/.test(name) && restHeld) {
    restHeld.asked = true;
    await restHeld.held;
  }
  fs.readFile(file, (error, body) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    if (!served.has(name) && root === options.page) {
      served.set(name, { bytes: body.length, gzipBytes: zlib.gzipSync(body, { level: 9 }).length });
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-store',
    });
    if (bytesPerSecond === 0) {
      response.end(body);
      return;
    }
    // A slower line, in 64 KB pieces.
    let sent = 0;
    const piece = 65536;
    const next = () => {
      if (sent >= body.length) {
        response.end();
        return;
      }
      response.write(body.subarray(sent, sent + piece));
      sent += piece;
      setTimeout(next, (1000 * piece) / bytesPerSecond);
    };
    next();
  });
});
// 0 for as fast as the machine goes.
let bytesPerSecond = 0;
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
page.on('framenavigated', (frame) => {
  if (frame === page.mainFrame()) {
    log.push(`navigated: ${frame.url()}`);
  }
});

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

// Waits until the page has reloaded (a mark set on the old page is gone) and the game runs.
async function reloaded(seconds) {
  return until(() => !window.hamcamOldPage && window.hamcam && hamcam.started() && hamcam.frames() > 0, seconds);
}

// Takes the catch of an open harvest home with a tap in the middle of the canvas.
async function tapCanvasCentre() {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// With the network off, the page comes back from the offline copy, plays a harvest and keeps
// what it brought home across one more reload.
async function playsOffline() {
  await context.setOffline(true);
  try {
    const opened = Date.now();
    await page.reload();
    const home = await until(atRestOnHome, 60, { home: HOME_SCENE, flow: FLOW_GAME_START });
    figures.offlineVisitSeconds = (Date.now() - opened) / 1000;
    figures.offlineLoader = await ask(() => hamcam.loader());
    check(home !== null, `with the network off the page reloads to the home screen (${figures.offlineVisitSeconds} s)`);
    const before = await ask(() => hamcam.balance());
    check(await ask((kind) => hamcam.openHarvest(kind), SSR_CAMERA_KIND), 'offline, the home screen opens a harvest');
    const shown = await until(
      ({ scene, flow }) => hamcam.scene() === scene && hamcam.flowState() === flow,
      20,
      { scene: HARVEST_SCENE, flow: FLOW_HARVEST_START },
    );
    check(shown !== null, 'offline, the harvest shows its catch');
    await sleep(1500);
    await tapCanvasCentre();
    await until(atRestOnHome, 20, { home: HOME_SCENE, flow: FLOW_GAME_START });
    const after = await until((was) => hamcam.balance() > was && hamcam.balance(), 10, before);
    check(after !== null, `offline, the harvest brought points home (${before} -> ${after})`);
    await until(() => hamcam.saveSettled(), 10);
    await page.reload();
    await until(atRestOnHome, 60, { home: HOME_SCENE, flow: FLOW_GAME_START });
    const kept = await ask(() => hamcam.balance());
    check(kept === after, `offline, the save is kept across a reload (${kept}, was ${after})`);
  } finally {
    await context.setOffline(false);
  }
}

// A second build, the first with its assets bundle changed, served in its place: the next load
// with the network on runs it, from a cache of its own, and the old cache is gone.
async function takesANewBuild() {
  const second = fs.mkdtempSync(path.join(os.tmpdir(), 'hamcam-page-2-'));
  try {
    fs.cpSync(options.page, second, { recursive: true });
    // Bytes past the bundle's last file: the game reads its files by offset and never sees them.
    fs.appendFileSync(path.join(second, 'index.data'), Buffer.from('a changed bundle\n'));
    const worker = fs.readFileSync(path.join(options.page, 'sw.js'), 'utf8');
    const files = [...worker.matchAll(/^ {2}\['([^']+)', \d+\],$/gm)].map((m) => m[1]);
    const later = [...(/^const LATER = \[(.*)\];$/m.exec(worker) || ['', ''])[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);
    execFileSync('cmake', [
      `-DPAGE_DIR=${second}`, `-DFILES=${files.join(',')}`, `-DLATER=${later.join(',')}`,
      `-DTEMPLATE=${path.join(source, 'web/sw.js')}`, '-P', path.join(source, 'web/offline.cmake'),
    ]);
    const oldVersion = fs.readFileSync(path.join(options.page, 'version.txt'), 'utf8').trim();
    const newVersion = fs.readFileSync(path.join(second, 'version.txt'), 'utf8').trim();
    check(oldVersion !== newVersion, `a changed bundle makes a new version (${oldVersion} -> ${newVersion})`);
    const balance = await ask(() => hamcam.balance());
    root = second;
    await ask(() => {
      window.hamcamOldPage = true;
    });
    await page.reload();
    // The old build's page sees the new version, waits for the new worker and reloads from it.
    const running = await until(
      (version) => window.hamcam && hamcam.started() && hamcam.frames() > 0 && hamcam.loader().version === version,
      60,
      newVersion,
    );
    check(running !== null, 'the next load with the network on runs the new build');
    const cacheNames = await ask(() => caches.keys());
    check(
      cacheNames.length === 1 && cacheNames[0] === `hamcam-${newVersion}`,
      `the new build's cache replaced the old one (${cacheNames.join(", ")})`,
    );
    const data = Buffer.from(await ask(() => fetch('index.data').then((r) => r.arrayBuffer()).then((b) =>
      Array.from(new Uint8Array(b.slice(b.byteLength - 17))))));
    check(data.toString() === 'a changed bundle\n', 'the page is served the new bundle');
    await until(atRestOnHome, 60, { home: HOME_SCENE, flow: FLOW_GAME_START });
    check((await ask(() => hamcam.balance())) === balance, 'the save is kept across the new build');
  } catch (error) {
    check(false, `the new build went through (${error.stack || error})`);
  }
  // The second build stays served: the save round trip runs on it.
  return second;
}

// The keys a carried save must keep: the balance, the hamsters' levels and the open stars.
function carried(saveFile) {
  const save = JSON.parse(fs.readFileSync(saveFile, 'utf8'));
  const out = {};
  for (const { key, value } of save.keys) {
    if (/^(HamsterPoint|HamsterLevel_\d+|StarOpen_\d+)$/.test(key)) {
      out[key] = value;
    }
  }
  return out;
}

function runner(args) {
  return execFileSync(options.desktop, [...args, '--log', path.join(os.tmpdir(), 'hamcam-web-test-runner.log')], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

// desktop export -> page import -> page export -> desktop import, and a bad file refused.
async function carriesASave() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hamcam-carry-'));
  try {
    // A desktop player's save, made by a headless run that closes the first-time help and sets
    // what a long game would have brought.
    const script = path.join(dir, 'made.script');
    fs.writeFileSync(
      script,
      ['wait 3', 'tap 36 915', 'wait 1', 'set HamsterPoint int 50168', 'set HamsterLevel_0 int 7',
        'set HamsterLevel_2 int 3', 'set StarOpen_1 bool true', 'set StarOpen_2 bool true', 'wait 0.5', 'quit', '']
        .join('\n'),
    );
    const desktopStore = path.join(dir, 'desktop.sqlite');
    runner(['--headless', '--no-java', '--script', script, '--store', desktopStore, '--log', path.join(dir, 'made.log')]);
    const fromDesktop = path.join(dir, 'from-desktop.json');
    runner(['--store', desktopStore, '--export-save', fromDesktop]);
    const expected = carried(fromDesktop);
    check(expected.HamsterPoint === 50168 && expected.HamsterLevel_0 === 7 && expected.StarOpen_2 === true,
      `the desktop wrote its save (${JSON.stringify(expected)})`);

    // A bad file first: refused with its reason, the save and the running game untouched.
    const before = await ask(() => hamcam.balance());
    const bad = path.join(dir, 'bad.json');
    fs.writeFileSync(bad, fs.readFileSync(fromDesktop, 'utf8').replace(
      /("HamsterLevel_0", "type": "int", "value": )7/, '$199999'));
    await ask(() => {
      window.hamcamOldPage = true;
    });
    await page.setInputFiles('#hamcam-import-file', bad);
    const refusal = await until(() => {
      const message = document.getElementById('hamcam-save-message');
      return !message.hidden && message.dataset.fault === '1' ? message.textContent : null;
    }, 10);
    check(refusal !== null && refusal.includes('HamsterLevel_0'), `the page refuses a bad save file and says why (${refusal})`);
    const framesNow = await ask(() => hamcam.frames());
    await sleep(300);
    check(
      (await ask(() => window.hamcamOldPage === true && hamcam.balance())) === before &&
        (await ask(() => hamcam.frames())) > framesNow,
      'a refused file leaves the save as it was and the game playing',
    );
    await page.screenshot({ path: path.join(options.out, 'page-import-refused.png') });

    // Desktop to browser: the page takes the file, starts again on it.
    await page.setInputFiles('#hamcam-import-file', fromDesktop);
    const restarted = await reloaded(60);
    if (!check(restarted !== null, 'the page starts again after a sound import')) {
      console.log(await ask(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return JSON.stringify({ loader: window.hamcam && hamcam.loader(), installing: r.installing && r.installing.state,
          waiting: r.waiting && r.waiting.state, active: r.active && r.active.state, controller: !!navigator.serviceWorker.controller,
          bytes: document.getElementById('hamcam-bytes').textContent, old: window.hamcamOldPage });
      }));
    }
    await until(atRestOnHome, 60, { home: HOME_SCENE, flow: FLOW_GAME_START });
    const inPage = await ask((keys) => Object.fromEntries(keys.map((k) =>
      [k, k.startsWith('StarOpen_') ? hamcam.storeNumber(k) !== 0 : hamcam.storeNumber(k)])), Object.keys(expected));
    check(JSON.stringify(inPage) === JSON.stringify(expected), `the page plays the desktop's save (${JSON.stringify(inPage)})`);
    const aside = await ask(() => {
      try {
        return Module.FS.stat('/save/settings.sqlite.before-import').size > 0;
      } catch (e) {
        return false;
      }
    });
    check(aside, 'the page kept its earlier save aside');

    // Browser to desktop: the page's file goes into a machine with no save yet.
    await until(() => hamcam.saveSettled(), 10);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#hamcam-export')]);
    const fromPage = path.join(dir, 'from-page.json');
    await download.saveAs(fromPage);
    check(/^hamcam-save-.*\.json$/.test(download.suggestedFilename()), `the page's export downloads a .json file (${download.suggestedFilename()})`);
    check(JSON.stringify(carried(fromPage)) === JSON.stringify(expected), 'the page writes out the same balance, levels and open stars');
    const secondStore = path.join(dir, 'second-desktop.sqlite');
    runner(['--store', secondStore, '--import-save', fromPage]);
    const backOut = path.join(dir, 'back.json');
    runner(['--store', secondStore, '--export-save', backOut]);
    check(JSON.stringify(carried(backOut)) === JSON.stringify(expected), 'the desktop takes the page\'s save back unchanged');
  } catch (error) {
    check(false, `the save round trip went through (${error.stderr || error.stack || error})`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// A new player's first visit in each language over the 40 MB/s line while the server holds the
// rest back: the logo, the tutorial and the home screen come and play with none of their pictures
// missing, the home screen's text pictures in the visit's language, and nothing of the other
// language is fetched; a harvest, whose pictures are in the held part, waits behind the waiting
// screen (taking no touch) and shows once the part is let through.
async function firstScreensBeforeTheRest(language) {
  const other = language === 'ja' ? 'en' : 'ja';
  const askedBefore = requests.length;
  const browser = await chromium.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless=new', '--enable-unsafe-swiftshader'],
  });
  const held = holdRest();
  try {
    const fresh = await (await browser.newContext({ viewport })).newPage();
    const errors = [];
    fresh.on('pageerror', (error) => errors.push(error.message));
    fresh.on('console', (message) => log.push(`first screens ${language}: ${message.type()}: ${message.text()}`));
    const askNew = (fn, arg) => fresh.evaluate(fn, arg);
    bytesPerSecond = 40e6;
    const opened = Date.now();
    await fresh.goto(`${base}/index.html?lang=${language}`);
    const tutorial = await fresh
      .waitForFunction(({ tutorial }) => window.hamcam && hamcam.started() && hamcam.scene() === tutorial && hamcam.frames() > 5,
        { tutorial: TUTORIAL_SCENE }, { timeout: 60000 })
      .then(() => true, () => false);
    figures.firstScreenSeconds[language] = (Date.now() - opened) / 1000;
    check(tutorial, `${language}: a first visit passes the logo and shows the first-time tutorial before the rest (${figures.firstScreenSeconds[language]} s)`);
    check(held.asked && (await askNew(() => hamcam.picturesComing())), `${language}: the rest was asked for and is still held back`);
    check((await askNew(() => hamcam.framesWaited())) === 0, `${language}: the tutorial shows without waiting for a picture`);
    // Closing the first-time help: its button at design point (36, 915).
    const box = await fresh.locator('#canvas').boundingBox();
    const scale = Math.min(box.width / 640, box.height / 960);
    const left = box.x + (box.width - 640 * scale) / 2;
    const top = box.y + (box.height - 960 * scale) / 2;
    await sleep(2500);
    await fresh.mouse.click(left + 36 * scale, top + (960 - 915) * scale);
    const atRest = await fresh
      .waitForFunction(atRestOnHome, { home: HOME_SCENE, flow: FLOW_GAME_START }, { timeout: 20000 })
      .then(() => true, () => false);
    figures.firstScreenPlayableSeconds[language] = (Date.now() - opened) / 1000;
    check(atRest, `${language}: the tutorial closes and the home screen is at rest, the rest still held (${figures.firstScreenPlayableSeconds[language]} s)`);
    // Its hamsters move a while: every picture they show is there.
    await sleep(3000);
    check(
      (await askNew(() => hamcam.framesWaited() === 0 && hamcam.picturesComing())),
      `${language}: the home screen plays without waiting for a picture, the rest still held`,
    );
    const sheet = await askNew((name) => hamcam.picturePath(name), TEXT_SHEET);
    check(sheet === TEXT_SHEET_PATHS[language], `${language}: the home screen draws its text sheet from ${sheet}`);
    await fresh.screenshot({ path: path.join(options.out, `page-first-screen-before-rest-${language}.png`) });
    check(await askNew((kind) => hamcam.openHarvest(kind), SSR_CAMERA_KIND), `${language}: the home screen opens a harvest before the rest is there`);
    const waiting = await fresh
      .waitForFunction(() => hamcam.framesWaited() > 10, null, { timeout: 10000 })
      .then(() => true, () => false);
    check(waiting, `${language}: the harvest waits for its pictures behind the waiting screen`);
    await fresh.screenshot({ path: path.join(options.out, `page-waiting-${language}.png`) });
    const released = Date.now();
    held.release();
    const shown = await fresh
      .waitForFunction(
        ({ scene, flow }) => !hamcam.picturesComing() && hamcam.framesWaited() === 0 && hamcam.scene() === scene && hamcam.flowState() === flow,
        { scene: HARVEST_SCENE, flow: FLOW_HARVEST_START },
        { timeout: 30000 },
      )
      .then(() => true, () => false);
    figures.restShownSeconds[language] = (Date.now() - released) / 1000;
    check(shown, `${language}: once the rest is let through, the harvest shows its catch (${figures.restShownSeconds[language]} s)`);
    await sleep(500);
    await fresh.screenshot({ path: path.join(options.out, `page-after-rest-${language}.png`) });
    const fetched = requests.slice(askedBefore);
    const foreign = fetched.filter((name) => languagePackage(other).test(name));
    check(foreign.length === 0, `${language}: the first visit fetches nothing of ${other} (${foreign.join(' ') || 'nothing'})`);
    const own = [`/${language}-first.data`, `/${language}-rest.data`];
    check(own.every((name) => fetched.includes(name)), `${language}: the first visit fetches ${own.join(' ')}`);
    check(errors.length === 0, `${language}: no errors on that page${errors.length ? ': ' + errors.join('; ') : ''}`);
  } finally {
    held.release();
    restHeld = null;
    bytesPerSecond = 0;
    await browser.close();
  }
}

// A Japanese first visit whose player switches to English on the option screen: the game asks
// the page for the English packages, the next screen draws the English copy of a sheet it had
// cached in Japanese, and with the network off the page plays on in English from the offline copy.
async function switchesLanguage() {
  const browser = await chromium.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless=new', '--enable-unsafe-swiftshader'],
  });
  try {
    const switching = await browser.newContext({ viewport });
    const visit = await switching.newPage();
    const errors = [];
    visit.on('pageerror', (error) => errors.push(error.message));
    visit.on('console', (message) => log.push(`switch: ${message.type()}: ${message.text()}`));
    const askedBefore = requests.length;
    await visit.goto(`${base}/index.html?lang=ja&script=switch-language.script`);
    const played = await visit
      .waitForFunction(() => window.hamcam && hamcam.started() && !['playing', 'none'].includes(hamcam.scriptState()), null, {
        timeout: 90000,
      })
      .then(() => visit.evaluate(() => hamcam.scriptState()), () => 'timed out');
    check(played === 'finished', `the language switch script plays to its end (${played})`);
    const settled = await visit
      .waitForFunction(
        ({ scene }) => hamcam.scene() === scene && !hamcam.picturesComing() && hamcam.framesWaited() === 0,
        { scene: GROW_SCENE },
        { timeout: 30000 },
      )
      .then(() => true, () => false);
    check(settled, 'after the switch the grow screen shows with every picture it waited for');
    check((await visit.evaluate(() => hamcam.language())) === 'en', 'the option screen switched the game to English');
    const asked = await visit.evaluate(() => hamcam.packagesAsked());
    check(
      JSON.stringify(asked) === JSON.stringify(['rest', 'ja-rest', 'en-first', 'en-rest']),
      `the game asked for the shared rest and its language's packages, then English's (${asked.join(' ')})`,
    );
    const fetched = requests.slice(askedBefore);
    check(['/en-first.data', '/en-rest.data'].every((name) => fetched.includes(name)), 'the page fetched the English packages after the switch');
    const sheet = await visit.evaluate((name) => hamcam.picturePath(name), TEXT_SHEET);
    check(sheet === TEXT_SHEET_PATHS.en, `the grow screen after the switch draws its text sheet from ${sheet}`);
    await visit.screenshot({ path: path.join(options.out, 'page-switched-en.png') });
    check(errors.length === 0, `no errors on the switching page${errors.length ? ': ' + errors.join('; ') : ''}`);

    await switching.setOffline(true);
    try {
      await visit.goto(`${base}/index.html?lang=ja`);
      const home = await visit
        .waitForFunction(atRestOnHome, { home: HOME_SCENE, flow: FLOW_GAME_START }, { timeout: 60000 })
        .then(() => true, () => false);
      check(home, 'offline, the switched player\'s page comes up on the home screen');
      const offlineSheet = await visit.evaluate((name) => hamcam.picturePath(name), TEXT_SHEET);
      const spoken = await visit.evaluate(() => hamcam.language());
      check(
        spoken === 'en' && offlineSheet === TEXT_SHEET_PATHS.en,
        `offline, the stored English plays on with its pictures (${spoken}, ${offlineSheet})`,
      );
      check((await visit.evaluate(() => hamcam.framesWaited())) === 0, 'offline, the English home screen waits for no picture');
    } finally {
      await switching.setOffline(false);
    }
  } finally {
    await browser.close();
  }
}

const figures = { firstScreenSeconds: {}, firstScreenPlayableSeconds: {}, restShownSeconds: {} };
let secondBuild = null;
try {
  // --- a first visit, playing the scripted harvest -------------------------------------------------
  // Over a 40 MB/s line, so the download's progress shows as it comes.
  bytesPerSecond = 40e6;
  const opened = Date.now();
  // Headless Chromium speaks English; the Japanese visits name their language.
  await page.goto(`${base}/index.html?lang=ja&script=harvest-once.script`);
  const partway = await until(() => {
    const line = document.getElementById('hamcam-bytes').textContent;
    const parts = /^([\d,]+) \/ ([\d,]+) バイト$/.exec(line);
    return parts && parts[1] !== parts[2] && !document.getElementById('hamcam-loading').hidden ? line : null;
  }, 30);
  check(partway !== null, `the first visit shows the download's progress in bytes as it comes (${partway})`);
  await page.screenshot({ path: path.join(options.out, 'page-first-download.png') });
  const firstHome = await until(
    () => window.hamcam && hamcam.started() && hamcam.scene() !== '(no scene)' && hamcam.frames() > 0,
    60,
  );
  check(firstHome !== null, 'the first visit starts the game');
  figures.firstVisitSeconds = (Date.now() - opened) / 1000;
  bytesPerSecond = 0;
  const firstLoader = await ask(() => hamcam.loader());
  figures.firstLoader = firstLoader;
  check(firstLoader.how === 'cache', `the first visit starts from the offline copy it made (${JSON.stringify(firstLoader)})`);
  // At its end, the bytes line shows the whole download: "13,776,026 / 13,776,026 バイト".
  const bytesLine = await ask(() => document.getElementById('hamcam-bytes').textContent);
  const counted = /^([\d,]+) \/ ([\d,]+) バイト$/.exec(bytesLine);
  check(
    counted !== null && counted[1] === counted[2] && Number(counted[2].replace(/,/g, '')) > 1e6,
    `the first visit's progress ends at the whole download (${bytesLine})`,
  );
  const manifest = await ask(() =>
    fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json()),
  );
  check(
    manifest.display === 'standalone' && manifest.orientation === 'portrait' && manifest.theme_color &&
      manifest.icons.some((icon) => icon.sizes === '512x512') && manifest.icons.some((icon) => icon.sizes === '192x192'),
    'the manifest makes the page an installable portrait app with its icons',
  );
  const played = await until(
    () => {
      const state = window.hamcam && hamcam.started() ? hamcam.scriptState() : 'none';
      return state !== 'playing' && state !== 'none' ? state : null;
    },
    90,
  );
  check(played === 'finished', `the harvest script plays to its end (${played})`);
  const firstLanguage = await ask(() => hamcam.language());
  check(firstLanguage === 'ja', `?lang=ja speaks Japanese in an English browser (${firstLanguage})`);
  const englishFetched = requests.filter((name) => languagePackage('en').test(name));
  check(englishFetched.length === 0, `the Japanese visit fetches no English package (${englishFetched.join(' ') || 'none'})`);
  const japaneseSheet = await ask((name) => hamcam.picturePath(name), TEXT_SHEET);
  check(japaneseSheet === TEXT_SHEET_PATHS.ja, `the Japanese home screen draws its text sheet from ${japaneseSheet}`);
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
  const canvasBox = await page.locator('#canvas').boundingBox();
  const scale = Math.min(canvasBox.width / 640, canvasBox.height / 960);
  const left = Math.floor((canvasBox.width - 640 * scale) / 2);
  const bar = pixel(pageShot, Math.floor(left / 2), Math.floor(canvasBox.height / 2));
  const inside = pageShot.width > 0 ? distinctColours(pageShot) : 0;
  check(left > 10 && bar.every((c) => c < 8), `the bars beside the design screen are black (${bar})`);
  check(inside > 200, 'the page shows the game on its canvas');

  // --- the save outlives the tab --------------------------------------------------------------------
  const saved = await until(() => hamcam.saveSettled() && Module.hamcamSave.written > 0, 10);
  check(saved !== null, 'the save was copied to IndexedDB');
  const reopened = Date.now();
  const askedBefore = requests.length;
  await page.goto(`${base}/index.html?lang=ja`);
  const started = await until(() => window.hamcam && hamcam.started() && hamcam.frames() > 0, 60);
  figures.cachedVisitSeconds = (Date.now() - reopened) / 1000;
  const back = await until(atRestOnHome, 60, { home: HOME_SCENE, flow: FLOW_GAME_START });
  figures.homeInteractiveSeconds = (Date.now() - reopened) / 1000;
  check(started !== null && back !== null, `a returning player's page comes up on the home screen (${figures.homeInteractiveSeconds} s)`);
  figures.cachedLoader = await ask(() => hamcam.loader());
  check(figures.cachedLoader.how === 'cache', 'the returning visit starts from the offline copy');
  // The build's version and the browser's check of the worker are all that go to the network.
  const asked = requests.slice(askedBefore).filter((name) => name !== '/sw.js' && name !== '/version.txt');
  check(asked.length === 0, `the returning visit downloads nothing of the game (asked for: ${asked.join(' ') || 'nothing'})`);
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

  await playsOffline();
  secondBuild = await takesANewBuild();
  if (options.desktop) {
    await carriesASave();
  } else {
    console.log('skip the save round trip with the desktop runner: no --desktop given');
  }
  check(pageErrors.length === 0, `no errors on the page${pageErrors.length ? ': ' + pageErrors.join('; ') : ''}`);

  // --- a first visit in each language with the rest held back: the first screens play without it --
  await firstScreensBeforeTheRest('ja');
  await firstScreensBeforeTheRest('en');

  // --- the option screen's language switch: the other language's packages come --------------------
  await switchesLanguage();

  // --- a browser that refuses IndexedDB: the game plays on, in memory, and says so -----------------
  const refusing = await chromium.launch({
    executablePath: options.chromium,
    headless: true,
    args: ['--headless=new', '--enable-unsafe-swiftshader'],
  });
  try {
    // Without a service worker either: the page loads the game from the network as it comes.
    const privatePage = await (await refusing.newContext({ viewport, serviceWorkers: 'block' })).newPage();
    const privateErrors = [];
    privatePage.on('pageerror', (error) => privateErrors.push(error.message));
    await privatePage.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    });
    await privatePage.goto(`${base}/index.html?lang=ja`);
    const playing = await privatePage
      .waitForFunction(() => window.hamcam && hamcam.started() && hamcam.frames() > 30, null, {
        timeout: 60000,
      })
      .then(() => true, () => false);
    check(playing, 'without IndexedDB the game still starts');
    const how = await privatePage.evaluate(() => hamcam.loader().how);
    check(how === 'network', `without a service worker the page loads the game from the network (${how})`);
    check(await privatePage.evaluate(() => hamcam.storeInMemory()), 'without IndexedDB the store is kept in memory');
    const notice = await privatePage.evaluate(() => {
      const element = document.getElementById('hamcam-notice');
      return element.hidden ? null : element.textContent;
    });
    check(notice !== null && notice.includes('セーブできません'), `the page says the game is not saved (${notice})`);
    await privatePage.screenshot({ path: path.join(options.out, 'page-unsaved.png') });
    check(privateErrors.length === 0, `no errors on that page${privateErrors.length ? ': ' + privateErrors.join('; ') : ''}`);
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

    // Without ?lang= the browser's first language decides; ?lang= wins over it. No locale is
    // headless Chromium's own, which is English.
    for (const { locale, query, expected } of [
      { locale: undefined, query: '', expected: 'en' },
      { locale: 'en-GB', query: '', expected: 'en' },
      { locale: 'ja-JP', query: '', expected: 'ja' },
      { locale: 'fr-FR', query: '', expected: 'ja' },
      { locale: 'en-US', query: '?lang=ja', expected: 'ja' },
      { locale: 'ja-JP', query: '?lang=en', expected: 'en' },
    ]) {
      const browserContext = await english.newContext({ viewport, serviceWorkers: 'block', ...(locale ? { locale } : {}) });
      try {
        const visit = await browserContext.newPage();
        await visit.goto(`${base}/index.html${query}`);
        const spoken = await visit
          .waitForFunction(() => window.hamcam && hamcam.started() && hamcam.frames() > 0 && hamcam.language(), null, {
            timeout: 60000,
          })
          .then((handle) => handle.jsonValue(), () => 'not started');
        const languages = await visit.evaluate(() => navigator.languages.join(','));
        check(spoken === expected, `a browser asking for ${languages} at index.html${query} speaks ${spoken} (expected ${expected})`);
      } finally {
        await browserContext.close();
      }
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
  if (secondBuild) {
    fs.rmSync(secondBuild, { recursive: true, force: true });
  }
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
console.log(`the first visit ran over a ${40} MB/s line; its time is mostly that download`);
if (figures.firstVisitSeconds !== undefined) {
  console.log(`first visit (download into the offline copy) to a running game: ${figures.firstVisitSeconds} s`);
}
for (const [language, playable] of Object.entries(figures.firstScreenPlayableSeconds)) {
  console.log(
    `first visit in ${language} with the rest held back: the tutorial up at ${figures.firstScreenSeconds[language]} s, the home screen at rest after closing it at ${playable} s`,
  );
}
if (figures.cachedVisitSeconds !== undefined) {
  console.log(`returning visit from the offline copy to a running game: ${figures.cachedVisitSeconds} s`);
}
for (const [visit, loaded] of [
  ['first', figures.firstLoader],
  ['returning', figures.cachedLoader],
  ['offline', figures.offlineLoader],
]) {
  if (loaded) {
    console.log(
      `  ${visit} visit, in the page: its script ran at ${loaded.bootMs} ms, asked for the game at ${loaded.startMs} ms, runtime up at ${loaded.runMs} ms`,
    );
  }
}
if (figures.offlineVisitSeconds !== undefined) {
  console.log(`visit with the network off to the home screen at rest: ${figures.offlineVisitSeconds} s`);
}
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
