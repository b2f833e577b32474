// The page's service worker: it keeps one version of the game's files in the browser's cache, so
// the game starts with no network after the first visit. The build writes the version and the
// list of files in; a page whose version changed brings a new worker, which fetches the new files
// while the old version goes on, and takes over at the next start (the page asks it to before it
// loads anything), so one start never mixes files of two versions.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'breathroad-' + VERSION;

self.addEventListener('install', (event) => {
    // 'no-cache' asks the server whether each file changed: after a first visit that is a short
    // "not modified" per file, not a second download.
    event.waitUntil(
        caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('breathroad-') && name !== CACHE).map((name) => caches.delete(name))))
            .then(() => self.clients.claim())
    );
});

self.addEventListener('message', (event) => {
    if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    // The address's flags (?seed=7) do not make another page; the worker's own file is never kept.
    event.respondWith(
        caches.open(CACHE).then((cache) =>
            cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) => hit || fetch(request))
        )
    );
});
