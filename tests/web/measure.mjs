// Measures the built site in headless Chromium: its size, plain and gzipped;
// the time from navigation to the game's first wait for a key, against a
// static page of the same folder loaded in the same run; a resumed game's
// start against a fresh one's; and the time from a key event to the redrawn
// screen, in the screen view and in the text view. Not part of the tests.
//   node measure.mjs        (after npm ci, with the site built)
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { launchBrowser, site, startServer } from "./harness.mjs";

const runs = 15;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

let total = 0;
let compressed = 0;
for (const name of readdirSync(site)) {
  const bytes = readFileSync(join(site, name));
  total += statSync(join(site, name)).size;
  compressed += gzipSync(bytes, { level: 9 }).length;
  console.log(`  ${name}: ${bytes.length} bytes`);
}
console.log(`site: ${(total / 1024).toFixed(1)} KiB, gzipped ${(compressed / 1024).toFixed(1)} KiB`);

const staticPage = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Static</title>" +
  "<link rel=\"icon\" href=\"favicon.ico\"></head><body><p>A static page.</p></body></html>";
const server = await startServer({ "/static.html": staticPage });
const browser = await launchBrowser();

// Milliseconds from navigation to the first "waiting" state of the screen.
function noteFirstWait() {
  new MutationObserver((records, observer) => {
    const screen = document.getElementById("screen");
    if (screen && screen.dataset.state === "waiting") {
      window.firstWait = performance.now();
      observer.disconnect();
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-state"] });
}

async function timeLoad(url, game) {
  const context = await browser.newContext();
  await context.addInitScript(noteFirstWait);
  const page = await context.newPage();
  await page.goto(url);
  const time = game
    ? await page.waitForFunction(() => window.firstWait).then((handle) => handle.jsonValue())
    : await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd);
  await context.close();
  return time;
}

// The same from a copy of the site on the disk, the static page beside it.
const copy = mkdtempSync(join(tmpdir(), "vantaris-site-"));
cpSync(site, copy, { recursive: true });
writeFileSync(join(copy, "static.html"), staticPage);
const origins = {
  "http://127.0.0.1": (name) => server.url(name),
  "file://": (name) => pathToFileURL(join(copy, name)).href,
};
for (const [origin, url] of Object.entries(origins)) {
  const gameTimes = [];
  const staticTimes = [];
  for (let run = 0; run < runs; run++) {
    staticTimes.push(await timeLoad(url("static.html"), false));
    gameTimes.push(await timeLoad(url("index.html"), true));
  }
  const game = median(gameTimes);
  const plain = median(staticTimes);
  console.log(`${origin}: navigation to first wait ${game.toFixed(1)} ms; static page loaded ${plain.toFixed(1)} ms; ` +
    `ratio ${(game / plain).toFixed(2)} (medians of ${runs})`);
}
rmSync(copy, { recursive: true });

// A game resumed (the first 120 lines of the winning game replayed) against
// a fresh start, each in a new page of a context that keeps its storage.
const walkthrough = readFileSync(new URL("../e2e/sessions/winning_escape.in", import.meta.url), "utf8").split("\n").slice(0, 120);
for (const resumed of [false, true]) {
  const context = await browser.newContext();
  await context.addInitScript(noteFirstWait);
  if (resumed) {
    const page = await context.newPage();
    await page.goto(server.url("index.html"));
    await page.waitForFunction(() => window.firstWait);
    for (const line of walkthrough) {
      await page.keyboard.type(line);
      await page.keyboard.press("Enter");
    }
    await page.waitForFunction(() => document.getElementById("screen").dataset.state === "waiting" &&
      document.getElementById("screen").dataset.cursorRow === "24");
    await page.close();
  }
  const times = [];
  for (let run = 0; run < runs; run++) {
    const page = await context.newPage();
    await page.goto(server.url("index.html"));
    times.push(await page.waitForFunction(() => window.firstWait).then((handle) => handle.jsonValue()));
    await page.close();
  }
  console.log(`${resumed ? "resumed game (120 lines replayed)" : "fresh game"}: navigation to first wait ` +
    `${median(times).toFixed(1)} ms (median of ${runs}, http)`);
  await context.close();
}

// Key events dispatched in the page, each timed to the moment the game,
// having redrawn the changed rows, waits again.
for (const view of ["screen", "text"]) {
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(server.url("index.html"));
await page.waitForFunction(() => document.getElementById("screen").dataset.state === "waiting");
if (view === "text") await page.click("#view");
const timings = await page.evaluate(async () => {
  let waited = 0;
  const setState = VantarisPage.setState;
  VantarisPage.setState = (state) => {
    setState(state);
    if (state === "waiting") waited = performance.now();
  };
  const result = { character: [], enter: [] };
  const keyboard = document.getElementById("keyboard");
  for (let turn = 0; turn < 200; turn++) {
    for (const key of [turn % 2 ? "W" : "E", "Enter"]) {
      const start = performance.now();
      keyboard.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
      await new Promise((done) => setTimeout(done, 0));
      result[key === "Enter" ? "enter" : "character"].push(waited - start);
    }
  }
  return result;
});
for (const [kind, values] of Object.entries(timings)) {
  console.log(`${view} view, key to redrawn screen (${kind === "enter" ? "Enter: a whole turn, a move" : "a character echoed"}): ` +
    `median ${median(values).toFixed(3)} ms, 95th percentile ${percentile(values, 0.95).toFixed(3)} ms`);
}
await context.close();
}
await browser.close();
await server.close();
