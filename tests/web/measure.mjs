// Measures the built site in headless Chromium, or in the engine that
// VANTARIS_ENGINE names (see harness.mjs): its size, plain and gzipped;
// the time from navigation to the game's first wait for a key, against a
// static page of the same folder and against the page itself with its script
// blanked out (the same bytes, DOM and CSS), loaded in the same run; a resumed game's
// start against a fresh one's; and the time from a key event to the redrawn
// screen, in the screen view and in the text view, a recall of a command of
// 255 characters by Up included. Not part of the tests.
// Given another built site (an older build, say), the start-up is timed for
// both in the same run, loads of the two alternating.
//   node measure.mjs [OTHER-SITE]    (after npm ci, with the site built)
// VANTARIS_RUNS sets how many loads each median is of (15 unless set).
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { engine, launchBrowser, site, startServer } from "./harness.mjs";

const runs = Number(process.env.VANTARIS_RUNS ?? 15);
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
// The site's page with its script's text blanked out: as many bytes, as a comment.
const gamePage = readFileSync(join(site, "index.html"), "latin1");
const scriptStart = gamePage.lastIndexOf("<script>") + "<script>".length;
const scriptEnd = gamePage.indexOf("</script>", scriptStart);
const strippedPage = Buffer.from(gamePage.slice(0, scriptStart) + "/*" + " ".repeat(scriptEnd - scriptStart - 4) + "*/" +
  gamePage.slice(scriptEnd), "latin1");
const server = await startServer({ "/static.html": staticPage, "/stripped.html": strippedPage });
const other = process.argv[2] === undefined ? null : resolve(process.argv[2]);
const otherServer = other === null ? null : await startServer({}, other);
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

// The same from a copy of the site on the disk, the static page beside it
// (and the other site's page, given, beside that).
const copy = mkdtempSync(join(tmpdir(), "vantaris-site-"));
cpSync(site, copy, { recursive: true });
writeFileSync(join(copy, "static.html"), staticPage);
writeFileSync(join(copy, "stripped.html"), strippedPage);
if (other !== null) cpSync(join(other, "index.html"), join(copy, "other.html"));
const origins = {
  "http://127.0.0.1": { page: (name) => server.url(name), other: () => otherServer.url("index.html") },
  "file://": { page: (name) => pathToFileURL(join(copy, name)).href, other: () => pathToFileURL(join(copy, "other.html")).href },
};
for (const [origin, url] of Object.entries(origins)) {
  const gameTimes = [];
  const otherTimes = [];
  const staticTimes = [];
  const strippedTimes = [];
  for (let run = 0; run < runs; run++) {
    staticTimes.push(await timeLoad(url.page("static.html"), false));
    strippedTimes.push(await timeLoad(url.page("stripped.html"), false));
    gameTimes.push(await timeLoad(url.page("index.html"), true));
    if (other !== null) otherTimes.push(await timeLoad(url.other(), true));
  }
  const plain = median(staticTimes);
  const report = (label, times) => `${label} ${median(times).toFixed(1)} ms, ratio ${(median(times) / plain).toFixed(2)}`;
  console.log(`${origin}: static page loaded ${plain.toFixed(1)} ms; navigation to first wait: ` +
    report("this site", gameTimes) + (other === null ? "" : "; " + report("the other site", otherTimes)) +
    ` (medians of ${runs}); against the page without its script (${median(strippedTimes).toFixed(1)} ms): this site ` +
    (median(gameTimes) / median(strippedTimes)).toFixed(2) +
    (other === null ? "" : `, the other site ${(median(otherTimes) / median(strippedTimes)).toFixed(2)}`));
}
rmSync(copy, { recursive: true });

// A game resumed (the first 120 lines of the winning game replayed) against
// a fresh start, each in a new page of a context that keeps its storage.
const walkthrough = readFileSync(new URL("../e2e/sessions/winning_escape.in", import.meta.url), "utf8").split("\n").slice(0, 120);
// In WebKit the timing script reaches a page through the address the harness
// serves it at, which the site's worker, serving the later loads, ignores.
for (const resumed of engine === "webkit" ? [] : [false, true]) {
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
  const result = { character: [], enter: [], recall: [] };
  const keyboard = document.getElementById("keyboard");
  const press = async (key) => {
    const start = performance.now();
    keyboard.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
    await new Promise((done) => setTimeout(done, 0));
    return waited - start;
  };
  for (let turn = 0; turn < 200; turn++) {
    result.character.push(await press(turn % 2 ? "W" : "E"));
    result.enter.push(await press("Enter"));
  }
  for (let i = 0; i < 255; i++) await press("A");
  await press("Enter");
  for (let run = 0; run < 100; run++) {
    result.recall.push(await press("ArrowUp"));
    await press("Escape");
  }
  return result;
});
for (const [kind, values] of Object.entries(timings)) {
  const what = { enter: "Enter: a whole turn, a move", character: "a character echoed", recall: "Up: a command of 255 characters recalled" };
  console.log(`${view} view, key to redrawn screen (${what[kind]}): ` +
    `median ${median(values).toFixed(3)} ms, 95th percentile ${percentile(values, 0.95).toFixed(3)} ms`);
}
await context.close();
}
await browser.close();
await server.close();
if (otherServer !== null) await otherServer.close();
