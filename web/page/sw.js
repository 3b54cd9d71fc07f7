// Keeps the game working offline: every file of one build is kept in the cache and served
// from it from then on. A new build comes with a new worker, whose cache replaces the old
// one whole.
//
// One download on the first visit: the page waits for this worker before it loads the
// game, so the game's files pass through here, and are kept as they pass, instead of
// being fetched a second time at install. The page's own few files, which the browser
// fetched before any worker ran, come from the browser's cache where it still has them.
const CACHE = 'blindspot-@BUILD@';
const FILES = [@FILES@];
// What the page fetches through this worker once it runs.
const GAME = ['blindspot.js', 'blindspot.wasm', 'blindspot.data'];

self.addEventListener('install', (event) => {
  // An update is installed beside a page of the old build, which fetches nothing of the
  // new one: it takes every file now, so that the new build is whole before it replaces
  // the old.
  const update = self.registration.active !== null;
  const files = update ? FILES : FILES.filter((name) => !GAME.includes(name));
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => Promise.all(files.map((name) => cache.match(name).then((hit) =>
        hit || cache.add(new Request(name, { cache: 'force-cache' }))))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('blindspot-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The build's name for a request: its path below the worker's scope, or null for what is
// not a file of the build.
function fileOf(request) {
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || './';
  return FILES.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = fileOf(event.request);
  if (!name) return;
  // The page's options are in its address: any of them is the same page.
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(name).then((hit) => {
      if (hit) return hit;
      return fetch(event.request).then((response) => {
        if (response.ok) event.waitUntil(cache.put(name, response.clone()));
        return response;
      });
    })));
});
