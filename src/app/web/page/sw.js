// Keeps the page and everything it loads, so that after the first visit the game opens with
// no network. Each build has its own cache; a new build's worker replaces the old cache.
// Every byte comes over the network once: the page puts what it downloads (the program, the
// game's file groups) into the build's cache itself, the worker's install takes the page's
// own files from the browser's HTTP cache without asking the server again, and a file that
// is still missing when the page asks for it is kept as it passes through.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'dressup-' + VERSION;
const FILES = '@FILES@';   // the page and the program, what an offline start needs

// What the build's cache holds is read from it by the browser itself, without starting this
// worker for it: on a later visit the page, its scripts and the program come straight from the
// cache while the worker would still be starting. A file not kept yet, and a request with a
// query (a start in another scene), still pass through the worker below. Browsers without
// static routes ask the worker for everything, as before.
function routeFromCache(event) {
  if (typeof event.addRoutes !== 'function' || typeof URLPattern !== 'function') return Promise.resolve();
  const scope = new URL(self.registration.scope).pathname;
  return Promise.resolve(event.addRoutes({
    condition: { requestMethod: 'GET', urlPattern: new URLPattern({ pathname: scope + '*', search: '' }) },
    source: { cacheName: CACHE },
  })).catch((err) => console.warn('No static routes: ' + err));
}

self.addEventListener('install', (event) => {
  event.waitUntil(routeFromCache(event));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map((name) =>
    cache.match(name).then((kept) => kept || fetch(new Request(name, { cache: 'force-cache' })).then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      return cache.put(name, response);
    })))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('dressup-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }).then((kept) => {
    if (kept) return kept;
    return fetch(request).then((response) => {
      if (response.ok && response.type === 'basic') cache.put(request, response.clone());
      return response;
    });
  })));
});
