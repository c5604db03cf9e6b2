// The page's service worker: keeps one build of the page (the page, its scripts, the wasm, the
// assets bundles and the icons) in a cache named after that build, so after one visit the game
// loads and plays with the network off. A new build has a new name here, so the browser installs
// it as a new worker on the next visit with the network on; it fetches the new build (all but the
// picture packages, which come when the page asks for them) into its own cache and only then
// takes over and drops the old cache, so a page never mixes two builds. While it fetches, it
// tells the pages how many bytes it has of how many.
'use strict';

const VERSION = '@HAMCAM_PAGE_VERSION@';
const CACHE = 'hamcam-' + VERSION;
// Each file with its size in bytes.
const FILES = [
@HAMCAM_PAGE_FILES@];
// Of those, what the page asks for only when it needs it (the shared pictures the first screens
// do not need, and each language's pictures, wanted only once the page guesses the language or
// the game speaks it): fetched into the same cache when asked for, so the first start waits only
// for the rest, a player never downloads a language not played, and later visits and offline
// play find every package fetched before.
const LATER = [@HAMCAM_PAGE_LATER@];
const FIRST = FILES.filter(([name]) => !LATER.includes(name));
const TOTAL = FIRST.reduce((sum, [, size]) => sum + size, 0);

async function tell(message) {
  const pages = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
  for (const page of pages) {
    page.postMessage(Object.assign({ hamcam: true, version: VERSION }, message));
  }
}

// Fetches every file past the browser's HTTP cache, counting the bytes as they come; puts them
// in the cache only once all have come, so a broken download leaves no half build behind.
async function fetchBuild() {
  let done = 0;
  let toldAt = 0;
  const responses = [];
  for (const [name] of FIRST) {
    const response = await fetch(name, { cache: 'no-store' });
    if (!response.ok) {
      throw new Error(`${name}: ${response.status}`);
    }
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
      const { done: finished, value } = await reader.read();
      if (finished) {
        break;
      }
      chunks.push(value);
      done += value.byteLength;
      if (Date.now() - toldAt > 100) {
        toldAt = Date.now();
        tell({ state: 'downloading', done, total: TOTAL });
      }
    }
    const headers = new Headers();
    headers.set('Content-Type', response.headers.get('Content-Type') || 'application/octet-stream');
    responses.push([name, new Response(new Blob(chunks), { headers })]);
  }
  const cache = await caches.open(CACHE);
  await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
  await tell({ state: 'downloaded', done, total: TOTAL });
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    fetchBuild().then(
      () => self.skipWaiting(),
      async (error) => {
        await caches.delete(CACHE);
        await tell({ state: 'failed', error: String(error) });
        throw error;
      },
    ),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith('hamcam-') && name !== CACHE) {
          await caches.delete(name);
        }
      }
      await self.clients.claim();
    })(),
  );
});

// The build's files come from its cache (the page's address may carry a query: ?script=...);
// anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  let name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!FILES.some(([file]) => file === name)) {
    return;
  }
  if (LATER.includes(name)) {
    event.respondWith(
      caches.open(CACHE).then(async (cache) => {
        const cached = await cache.match(name);
        if (cached) {
          return cached;
        }
        const response = await fetch(name, { cache: 'no-store' });
        if (response.ok) {
          await cache.put(name, response.clone());
        }
        return response;
      }),
    );
    return;
  }
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(name))
      .then((cached) => cached || fetch(request)),
  );
});

// A page asks which build this worker keeps (the answer goes to the port it sent).
self.addEventListener('message', (event) => {
  if (event.data === 'hamcam-version' && event.ports[0]) {
    event.ports[0].postMessage({ hamcam: true, state: 'version', version: VERSION });
  }
});
