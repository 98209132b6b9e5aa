// What the browser tests and the measurements share: the built site, the
// system's Chromium, a static server on 127.0.0.1, and the page's contract
// (the #screen element, its rows, cursor and state) read back.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, extname, join, resolve } from "node:path";
import { after, before } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { injected, injectInto, launchChromium, launchFirefox, launchWebKit, notExpressible } from "./engines.mjs";

export { pressShortcut } from "./engines.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const repository = resolve(here, "../..");
export const site = resolve(process.env.VANTARIS_SITE ?? join(repository, "build-web/site"));

export function fixture(path) {
  return readFileSync(join(repository, path));
}

// Debian's chromium, or the browser named by CHROMIUM; never a download.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not on PATH under this name
    }
  }
  throw new Error("no Chromium found: install Debian's chromium package or set CHROMIUM");
}

// The engine the tests run in: VANTARIS_ENGINE is chromium (the default),
// firefox or webkit. Each is driven through one API, Playwright's, as far as
// the tests use it; see engines.mjs.
export const engine = process.env.VANTARIS_ENGINE ?? "chromium";
// How many cases of a group run at once: one at a time in WebKit, whose
// sessions (a MiniBrowser and an Xvfb display each) stall one another when
// several share a small machine.
export const atOnce = (cases) => (engine === "webkit" ? 1 : cases);

// `windowed`: drawn in a window, where pressShortcut() reaches it.
export function launchBrowser({ windowed = false } = {}) {
  if (!existsSync(join(site, "index.html"))) throw new Error(`no site at ${site}: build it first`);
  if (engine === "chromium") return launchChromium(chromiumPath(), { windowed });
  if (engine === "firefox") return launchFirefox({ windowed });
  if (engine === "webkit") return launchWebKit(site);
  throw new Error(`unknown engine ${engine}: chromium, firefox or webkit`);
}

// The features a case needs, from the context options it asks for and the
// ones it names.
export function needs(options = {}, named = []) {
  const features = new Set(named);
  if (options.isMobile || options.hasTouch) features.add("touch");
  if (options.deviceScaleFactor && options.deviceScaleFactor !== 1) features.add("deviceScale");
  if (options.colorScheme && options.colorScheme !== "light") features.add("colorScheme");
  return [...features];
}

// Why this engine cannot run a case that needs `features`, or null. Each
// case left out is written to the test output, by name and reason.
export function cannotRun(name, features) {
  const reasons = features.map((feature) => notExpressible[engine][feature]).filter(Boolean);
  if (reasons.length === 0) return null;
  const reason = reasons.join("; ");
  process.stdout.write(`# not expressible in ${engine}: ${name}: ${reason}\n`);
  return reason;
}

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".ico": "image/x-icon",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the site's folder (or `root`); `extra` maps further paths to pages
// held in memory, or to functions that answer the request themselves.
export async function startServer(extra = {}, root = site) {
  const server = createServer((request, response) => {
    const address = new URL(request.url, "http://localhost");
    const path = address.pathname;
    const name = path === "/" ? "/index.html" : path;
    // A page opened with scripts to run before its own (see engines.mjs).
    const scripts = injected.get(address.searchParams.get("harness-init"));
    let body = extra[name];
    if (typeof body === "function") {
      body(response);
      return;
    }
    if (body === undefined) {
      const file = join(root, name);
      if (!file.startsWith(root) || !existsSync(file)) {
        response.writeHead(404).end();
        return;
      }
      body = readFileSync(file);
    }
    if (scripts !== undefined && extname(name) === ".html") body = injectInto(body.toString(), scripts);
    response.writeHead(200, { "content-type": contentTypes[extname(name)] ?? "application/octet-stream" });
    response.end(body);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {
    url: (name) => `http://127.0.0.1:${server.address().port}/${name}`,
    // Closed at once, kept-alive connections and all: a page then finds
    // the network gone.
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

// One browser and one server for a whole test file: started before its first
// test, closed after its last; the tests reach them as `shared.browser` and
// `shared.server`.
export function sharedBrowserAndServer() {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.browser = await launchBrowser();
    shared.server = await startServer();
  });
  after(async () => {
    await shared.server.close();
    await shared.browser.close();
  });
  return shared;
}

export const fileUrl = (name) => pathToFileURL(join(site, name)).href;

// The screen as the page's contract describes it.
export function readScreen(page) {
  return page.evaluate(() => {
    const screen = document.getElementById("screen");
    return {
      rows: [...screen.children].map((row) => row.textContent),
      row: Number(screen.dataset.cursorRow),
      column: Number(screen.dataset.cursorColumn),
      state: screen.dataset.state,
    };
  });
}

// Waits until the page is in `state` (and, given, `condition` holds of the
// screen); fails with the screen as it was last seen.
export async function waitForScreen(page, state, condition = () => true, timeout = 5000) {
  const deadline = Date.now() + timeout;
  let screen;
  for (;;) {
    screen = await readScreen(page);
    if (screen.state === state && condition(screen)) return screen;
    if (Date.now() > deadline) break;
    await new Promise((done) => setTimeout(done, 10));
  }
  throw new Error(`the page did not reach the expected screen (state ${state}); it shows, in state ${screen.state}, ` +
    `cursor ${screen.row},${screen.column}:\n${screen.rows.map((row) => row.trimEnd()).join("\n")}`);
}
