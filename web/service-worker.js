// The browser edition offline: every file of the site is cached together
// under one version on install, and served from that cache alone. A new
// site is a new service worker (its version and file list change with any
// file): it caches the new site whole, then takes over and deletes the old
// cache, and the page reloads once, so old and new files never mix.
"use strict";

const VERSION = "@VERSION@";
const CACHE = "kestrava-" + VERSION;
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's HTTP cache: the files of this version, not older ones.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("kestrava-") && name !== CACHE)
        await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const url = new URL(event.request.url);
    const cached = await cache.match(event.request, { ignoreSearch: true }) ||
      (url.pathname.endsWith("/") ? await cache.match("./") : undefined);
    return cached || fetch(event.request);
  })());
});
