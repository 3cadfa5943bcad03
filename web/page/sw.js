// The service worker of Marubel's site. It keeps every file of one version of the game, so a
// second visit starts without a network. A new version of the site comes with a new sw.js
// (named after the content of every file): it fetches the new files, takes over, and drops the
// old version's files. The player's saves live in IndexedDB, which it never touches.
const VERSION = '@VERSION@';
const CACHE = 'marubel-' + VERSION;
const FILES = ['./', @FILES@, './files.json'];

// The files are kept one by one, so a page waiting for this version sees them come; should one
// fail, the version is not kept at all.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    try {
      await Promise.all(FILES.map((file) => cache.add(new Request(file, { cache: 'reload' }))));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys
        .filter((key) => key.startsWith('marubel-') && key !== CACHE)
        .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

// Every file comes from the kept version, but the list of files: it is asked of the network
// first, so that the page learns of a new version (and waits for it) before it starts the old.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.pathname.endsWith('/files.json')) {
    event.respondWith(fetch(request).catch(() => caches.match(request, { ignoreSearch: true })));
    return;
  }
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    if (request.mode === 'navigate') {
      const page = await cache.match('./');
      if (page) return page;
    }
    return fetch(request);
  }));
});
