// Keeps the site for play without the network. The cache is named after the
// program's version and the page's contents, so a new build replaces it
// whole: its worker is new bytes, which the browser installs on the next
// visit, and the old cache is deleted once it takes over. The files are
// fetched past the browser's HTTP cache, which may still hold the old ones
// (a server's max-age, or an old Last-Modified), so that a version's cache
// holds that version's own files only.
"use strict";

const CACHE = "vantaris-@CACHE_VERSION@";
const FILES = ["./", "index.html", "favicon.ico", "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("vantaris-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache, anything else from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
