// The three browser engines behind one API: Playwright's, as far as the
// tests use it. Chromium is Playwright itself; Firefox is driven over
// WebDriver BiDi with puppeteer-core, WebKitGTK over classic WebDriver with
// selenium-webdriver. What a driver cannot do is done from the page's side:
// errors are recorded by a script in the page, downloads are caught where the
// page hands its blob to a link, and, in WebKit, which has no way to run a
// script before the page's own, scripts that must run first are written into
// the page that is opened.
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

// What each engine's driver cannot express, by the feature a case needs; a
// case that needs one of them is not run there, and says so.
export const notExpressible = {
  chromium: {},
  firefox: {
    touch: "puppeteer's BiDi driver emulates no touch screen or mobile viewport in Firefox",
    cdp: "the case reads Chromium's DevTools protocol (font sizes, installability, the accessibility tree)",
    colorScheme: "BiDi has no emulation of prefers-color-scheme in Firefox 153",
    syntheticPaste: "Firefox gives a paste event made by a script no clipboard data, and BiDi sends no real paste",
  },
  webkit: {
    touch: "WebKitWebDriver emulates no touch screen or mobile viewport",
    deviceScale: "WebKitWebDriver sets no device scale factor",
    cdp: "the case reads Chromium's DevTools protocol (font sizes, installability, the accessibility tree)",
    colorScheme: "WebKitWebDriver has no emulation of prefers-color-scheme",
    partialLoad: "WebKitWebDriver runs no script in a page whose loading is held back, so the page cannot be read mid-load",
    heldKeys: "WebKitWebDriver sends one keydown for a key pressed down again and again, where a held key repeats",
    tabAfterTyping: "after WebKitWebDriver has typed into the textbox, it gives the textbox the focus back a moment after a Tab moves it on (keys pressed for real leave it there)",
  },
};

// Recorded in every page of every engine before the page's own scripts: the
// errors thrown, the promises rejected unhandled and what went to
// console.error; and every download the page starts from a blob.
function recordFromThePage() {
  if (window.harnessErrors) return;
  window.harnessErrors = [];
  window.addEventListener("error", (event) => window.harnessErrors.push(["pageerror", String(event.message || event.type)]));
  window.addEventListener("unhandledrejection", (event) => window.harnessErrors.push(["pageerror", `unhandled: ${event.reason}`]));
  const error = console.error;
  console.error = (...args) => {
    window.harnessErrors.push(["console", args.map(String).join(" ")]);
    error.apply(console, args);
  };
  // The keys released and the clicks the page has seen, for a driver whose
  // actions return before the page has handled them (see WebKitPage).
  window.harnessInput = { keyup: 0, click: 0 };
  window.addEventListener("keyup", () => { window.harnessInput.keyup++; }, true);
  window.addEventListener("click", () => { window.harnessInput.click++; }, true);
}
function catchDownloads() {
  if (window.harnessDownloads) return;
  window.harnessDownloads = [];
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download || !this.href.startsWith("blob:")) return click.call(this);
    const entry = { name: this.download, bytes: null };
    window.harnessDownloads.push(entry);
    fetch(this.href).then((response) => response.arrayBuffer()).then((buffer) => {
      let text = "";
      const bytes = new Uint8Array(buffer);
      for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      entry.bytes = text;
    });
    return undefined;
  };
}
const scriptOf = (fn, arg) => `(${fn})(${arg === undefined ? "" : JSON.stringify(arg)});`;

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
async function poll(condition, timeout, what) {
  for (const deadline = Date.now() + timeout; ;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(20);
  }
}

// --- Chromium: Playwright as it is ------------------------------------------

// Browsers drawn in windows, on an Xvfb display of their own, for keys sent
// as real key presses (see pressShortcut); by browser, their display.
const windowDisplays = new WeakMap();

export async function launchChromium(executablePath, { windowed = false } = {}) {
  const { chromium } = await import("playwright-core");
  if (!windowed) return chromium.launch({ executablePath });
  const display = await startDisplay();
  const browser = await chromium.launch({ executablePath, headless: false, env: { ...process.env, DISPLAY: display.name } });
  windowDisplays.set(browser, display.name);
  browser.on("disconnected", () => display.process.kill());
  return browser;
}

// Presses keys (xdotool's names, "alt+Left") as a person at the keyboard
// would, in the window of `page`: they reach the browser's own shortcuts,
// which the drivers' key events never do.
export async function pressShortcut(page, keys) {
  const display = typeof page.context === "function" ? windowDisplays.get(page.context().browser()) : page.context.display;
  if (!display) throw new Error("the page's browser has no window: launch it with { windowed: true }");
  const run = (...args) => new Promise((done, fail) => {
    const child = spawn("xdotool", args, { env: { ...process.env, DISPLAY: display }, stdio: ["ignore", "pipe", "inherit"] });
    let out = "";
    child.stdout.on("data", (chunk) => { out += chunk; });
    child.on("exit", (code) => (code === 0 ? done(out) : fail(new Error(`xdotool ${args.join(" ")} ended with ${code}`))));
  });
  // The window takes the page's title a moment after the page has it, later
  // still on a busy machine; xdotool finds no window until then.
  const title = await page.title();
  const windows = await poll(async () => {
    const found = (await run("search", "--onlyvisible", "--name", title).catch(() => "")).trim().split("\n").filter(Boolean);
    return found.length > 0 ? found : null;
  }, 5000, `a window titled ${title} on ${display}`);
  await run("windowfocus", "--sync", windows[windows.length - 1]);
  await run("key", "--clearmodifiers", keys);
}

// --- What the Firefox and WebKit pages share --------------------------------

// A download caught in the page, as Playwright's Download.
function caughtDownload(entry) {
  return {
    suggestedFilename: () => entry.name,
    path: async () => {
      const folder = mkdtempSync(join(tmpdir(), "download-"));
      const file = join(folder, entry.name);
      writeFileSync(file, Buffer.from(entry.bytes, "latin1"));
      return file;
    },
  };
}

// The page's side of Playwright's Page, on `run(fn, arg)`, which evaluates a
// function in the page.
class PageBase {
  constructor(context) {
    this.context = context;
    this.listeners = { console: [], pageerror: [], requestfailed: [], response: [] };
  }

  on(event, listener) {
    (this.listeners[event] ??= []).push(listener);
  }

  emit(event, value) {
    for (const listener of this.listeners[event] ?? []) listener(value);
  }

  // The errors the page recorded since the last look.
  async collectErrors() {
    let errors = [];
    try {
      errors = await this.run(() => (window.harnessErrors ? window.harnessErrors.splice(0) : []));
    } catch {
      return;
    }
    for (const [kind, text] of errors) {
      if (kind === "console") this.emit("console", { type: () => "error", text: () => text, location: () => ({ url: "" }) });
      else this.emit("pageerror", { message: text });
    }
  }

  evaluate(fn, arg) {
    return this.run(fn, arg);
  }

  // As Playwright's, a handle on the truthy value.
  async waitForFunction(fn, arg, { timeout = 20000 } = {}) {
    const value = await poll(() => this.run(fn, arg), timeout, `a condition in the page: ${fn}`);
    return { jsonValue: async () => value };
  }

  async waitForSelector(selector, { timeout = 20000 } = {}) {
    await poll(() => this.run((s) => Boolean(document.querySelector(s)), selector), timeout, selector);
  }

  // As Playwright's, for a pattern; the copy of a page that the harness
  // opened with its scripts (index.s0.html) counts as the page itself.
  async waitForURL(pattern, { timeout = 20000 } = {}) {
    const address = () => this.run(() => location.href).then((href) => href.replace(/\.s\d+\.html\b/, ".html"));
    await poll(async () => pattern.test(await address()), timeout, `the address ${pattern}`);
  }

  textContent(selector) {
    return this.run((s) => document.querySelector(s).textContent, selector);
  }

  getAttribute(selector, name) {
    return this.run(([s, n]) => document.querySelector(s).getAttribute(n), [selector, name]);
  }

  inputValue(selector) {
    return this.run((s) => document.querySelector(s).value, selector);
  }

  // As Playwright counts it: a box of some size, and not visibility: hidden.
  isVisible(selector) {
    return this.run((s) => {
      const element = document.querySelector(s);
      if (!element) return false;
      const box = element.getBoundingClientRect();
      return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== "hidden";
    }, selector);
  }

  async isHidden(selector) {
    return !(await this.isVisible(selector));
  }

  title() {
    return this.run(() => document.title);
  }

  addScriptTag({ content }) {
    return this.run((text) => {
      const script = document.createElement("script");
      script.textContent = text;
      document.head.append(script);
    }, content);
  }

  // The next download the page starts from here on.
  async waitForEvent(event) {
    if (event !== "download") throw new Error(`no event ${event} in this engine's page`);
    const before = await this.run(() => window.harnessDownloads.length);
    const entry = await poll(() => this.run((count) => {
      const next = window.harnessDownloads[count];
      return next && next.bytes !== null ? next : null;
    }, before), 10000, "a download");
    return caughtDownload(entry);
  }
}

// --- Firefox over WebDriver BiDi ---------------------------------------------

// Playwright's key names, with "Control+B" for a chord; puppeteer names
// the space bar by its character.
async function pressChord(keyboard, chord) {
  const keys = chord === "+" ? ["+"] : chord.split("+");
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key === "Space" ? " " : key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}

// Firefox gives the focus to one tab at a time, so each page's commands run
// one at a time across the browser, with its tab brought to the front first:
// each page then has the focus as if it were the only one. On a busy
// machine a key sent the moment bringToFront returned was lost now and then,
// so the step waits until the tab has drawn a frame since it came to the
// front, by which time its activation has been handled, or 100 ms where it
// draws none (a headless window that is not shown).
const firefoxTurns = { queue: Promise.resolve(), front: null };
function inFront(page, step) {
  const result = firefoxTurns.queue.then(async () => {
    if (page && firefoxTurns.front !== page) {
      await page.bringToFront();
      firefoxTurns.front = page;
      await page.evaluate(() => new Promise((done) => {
        requestAnimationFrame(() => done());
        setTimeout(done, 100);
      })).catch(() => {});
    }
    return step(page);
  });
  firefoxTurns.queue = result.catch(() => {});
  return result;
}

class FirefoxPage extends PageBase {
  constructor(context, page) {
    super(context);
    this.page = page;
    page.on("console", (message) => {
      if (message.type() === "error") this.emit("console", { type: () => "error", text: () => message.text(), location: () => message.location() });
    });
    page.on("pageerror", (error) => this.emit("pageerror", error));
    page.on("requestfailed", (request) => this.emit("requestfailed", { url: () => request.url() }));
    page.on("response", (response) => this.emit("response", { status: () => response.status(), url: () => response.url() }));
    const keyboard = page.keyboard;
    this.keyboard = {
      type: (text) => this.command(() => keyboard.type(text)),
      press: (key) => this.command(() => pressChord(keyboard, key)),
      down: (key) => this.command(() => keyboard.down(key)),
      up: (key) => this.command(() => keyboard.up(key)),
      insertText: (text) => this.command(() => keyboard.sendCharacter(text)),
    };
  }

  command(step) {
    return inFront(this.page, step);
  }

  run(fn, arg) {
    return this.command((page) => page.evaluate(fn, arg));
  }

  async goto(url, { waitUntil } = {}) {
    await this.collectErrors();
    if (waitUntil === "commit") {
      await this.run((address) => { location.href = address; }, url);
      return;
    }
    await this.command((page) => page.goto(url, { waitUntil: "load" }));
  }

  async reload() {
    await this.collectErrors();
    await this.command((page) => page.reload({ waitUntil: "load" }));
  }

  click(selector) {
    return this.command((page) => page.click(selector));
  }

  // As Playwright's: the element takes the focus and the key is pressed
  // there, in one turn, so that no other tab comes to the front between.
  press(selector, key) {
    return this.command(async (page) => {
      await page.focus(selector);
      await pressChord(page.keyboard, key);
    });
  }

  async setInputFiles(selector, { name, buffer }) {
    const folder = mkdtempSync(join(tmpdir(), "upload-"));
    writeFileSync(join(folder, name), buffer);
    await this.command(async (page) => (await page.$(selector)).uploadFile(join(folder, name)));
  }

  setViewportSize({ width, height }) {
    return this.command((page) => page.setViewport({ width, height, deviceScaleFactor: this.context.scale }));
  }

  async close() {
    await this.collectErrors();
    await this.command((page) => page.close());
  }
}

class FirefoxContext {
  constructor(context, options) {
    this.context = context;
    this.viewport = options.viewport ?? { width: 1280, height: 720 };
    this.scale = options.deviceScaleFactor ?? 1;
    this.scripts = [scriptOf(recordFromThePage), scriptOf(catchDownloads)];
    this.pages = [];
    this.pageListeners = [];
  }

  on(event, listener) {
    if (event === "page") this.pageListeners.push(listener);
  }

  addInitScript(fn, arg) {
    this.scripts.push(scriptOf(fn, arg));
  }

  async newPage() {
    // Firefox now and then answers a new tab with "no such frame", a browsing
    // context discarded as it was made: the tab is asked for once more.
    const raw = await this.context.newPage().catch((error) => {
      if (!/no such frame/.test(String(error))) throw error;
      return this.context.newPage();
    });
    await raw.setViewport({ ...this.viewport, deviceScaleFactor: this.scale });
    for (const script of this.scripts) await raw.evaluateOnNewDocument(script);
    const page = new FirefoxPage(this, raw);
    this.pages.push(page);
    for (const listener of this.pageListeners) listener(page);
    return page;
  }

  // As Playwright's "page" event: the next tab a page of this context opens.
  async waitForEvent(event, { timeout = 20000 } = {}) {
    if (event !== "page") throw new Error(`no event ${event} in this engine's context`);
    const target = await this.context.waitForTarget(async (each) => {
      if (each.type() !== "page") return false;
      const opened = await each.page();
      return !this.pages.some((page) => page.page === opened);
    }, { timeout });
    const page = new FirefoxPage(this, await target.page());
    this.pages.push(page);
    for (const listener of this.pageListeners) listener(page);
    return page;
  }

  async close() {
    for (const page of this.pages) await page.collectErrors();
    await inFront(null, () => this.context.close());
  }
}

export async function launchFirefox({ windowed = false } = {}) {
  const { default: puppeteer } = await import("puppeteer-core");
  const display = windowed ? await startDisplay() : null;
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
    headless: !windowed,
    protocol: "webDriverBiDi",
    ...(display ? { env: { ...process.env, DISPLAY: display.name } } : {}),
  });
  return {
    name: "firefox",
    async newContext(options = {}) {
      const context = new FirefoxContext(await browser.createBrowserContext(), options);
      context.display = display ? display.name : null;
      return context;
    },
    close: async () => {
      await browser.close();
      if (display) display.process.kill();
    },
  };
}

// --- WebKitGTK over WebDriver ------------------------------------------------

const MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
    server.on("error", fail);
  });
}

// An Xvfb server on a display number it picks itself.
function startDisplay() {
  return new Promise((done, fail) => {
    const server = spawn("Xvfb", ["-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1920x1200x24"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let text = "";
    server.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) done({ name: `:${text.trim()}`, process: server });
    });
    server.on("error", fail);
    server.on("exit", (code) => fail(new Error(`Xvfb ended with ${code}`)));
  });
}

// Pages opened with scripts to run first: a copy of the page with the
// scripts at the top of its head, beside the original (a copy of the site's
// folder for file:// addresses, a query the harness's server answers for
// http ones).
export const injected = new Map();
let siteCopy = null;
// The same scripts get the same copy, so that two tabs of one test open
// one page, as they would without the scripts.
const keyOfScripts = new Map();
function withScripts(url, scripts, site) {
  const text = scripts.join("\n");
  let key = keyOfScripts.get(text);
  if (key === undefined) {
    key = `s${injected.size}`;
    keyOfScripts.set(text, key);
    injected.set(key, text);
  }
  if (url.startsWith("file:")) {
    const path = fileURLToPath(url);
    const html = readFileSync(path, "utf8");
    // A page outside the site (a copy of it somewhere) gets its copy beside it.
    if (!path.startsWith(site)) {
      const name = path.replace(/\.html$/, `.${key}.html`);
      writeFileSync(name, injectInto(html, injected.get(key)));
      return pathToFileURL(name).href;
    }
    if (!siteCopy) {
      siteCopy = mkdtempSync(join(tmpdir(), "site-"));
      cpSync(site, siteCopy, { recursive: true });
      process.on("exit", () => rmSync(siteCopy, { recursive: true, force: true }));
    }
    const name = join(siteCopy, path.slice(site.length).replace(/\.html$/, `.${key}.html`));
    writeFileSync(name, injectInto(html, injected.get(key)));
    return pathToFileURL(name).href;
  }
  const address = new URL(url);
  address.searchParams.set("harness-init", key);
  return address.href;
}
export function injectInto(html, scripts) {
  return html.replace("<head>", `<head><script>${scripts}</script>`);
}

// Playwright's key names as WebDriver's key codes.
function webDriverKey(Key, name) {
  const named = {
    Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Escape: Key.ESCAPE, Tab: Key.TAB, Delete: Key.DELETE,
    Home: Key.HOME, End: Key.END, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Control: Key.CONTROL, Alt: Key.ALT, Shift: Key.SHIFT,
    Meta: Key.META, F2: Key.F2, Space: " ",
  };
  return named[name] ?? name;
}

class WebKitPage extends PageBase {
  constructor(context, handle) {
    super(context);
    this.handle = handle;
    this.scripts = context.scripts;
    const { Key } = context.webdriver;
    // `released`: how many keys the actions let go of.
    const act = (released, build) => this.handled("keyup", released,
      () => this.command(async (driver) => build(driver.actions()).perform()));
    this.keyboard = {
      type: (text) => act([...text].length, (actions) => actions.sendKeys(text)),
      press: (chord) => {
        const keys = (chord === "+" ? ["+"] : chord.split("+")).map((key) => webDriverKey(Key, key));
        return act(keys.length, (actions) => {
          const key = keys.at(-1);
          for (const modifier of keys.slice(0, -1)) actions = actions.keyDown(modifier);
          actions = actions.keyDown(key).keyUp(key);
          for (const modifier of keys.slice(0, -1).reverse()) actions = actions.keyUp(modifier);
          return actions;
        });
      },
      down: (key) => act(0, (actions) => actions.keyDown(webDriverKey(Key, key))),
      up: (key) => act(1, (actions) => actions.keyUp(webDriverKey(Key, key))),
      insertText: (text) => act([...text].length, (actions) => actions.sendKeys(text)),
    };
  }

  // WebKitWebDriver's actions and clicks return before the page has handled
  // their events, so a script the test runs next could come first (a focus
  // taken back by a late click, a Tab not yet moved): this waits until the
  // page has seen `count` more events of `kind`. A page that went away or
  // swallowed them lets the test go on after a while, as before.
  async handled(kind, count, perform) {
    const seen = () => this.run((name) => (window.harnessInput ? window.harnessInput[name] : null), kind).catch(() => null);
    const before = count > 0 ? await seen() : null;
    await perform();
    if (before === null) return;
    await poll(async () => {
      const now = await seen();
      return now === null || now >= before + count;
    }, 2000, `the page to handle ${count} ${kind} events`).catch(() => {});
  }

  // One command at a time on the session, in this page's window.
  command(step) {
    return this.context.serially(async (driver) => {
      if (this.context.current !== this.handle) {
        await driver.switchTo().window(this.handle);
        this.context.current = this.handle;
      }
      return step(driver);
    });
  }

  async run(fn, arg) {
    const result = await this.command((driver) => driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${fn})(arguments[0]))
         .then((value) => done({ value: value === undefined ? null : value }),
           (error) => done({ error: String(error) + " " + String(error && error.stack) }));`,
      arg === undefined ? null : arg));
    if (result && result.error) throw new Error(`in the page: ${result.error}`);
    return result ? result.value : undefined;
  }

  async goto(url, { waitUntil } = {}) {
    await this.collectErrors();
    const address = withScripts(url, this.scripts, this.context.site);
    if (waitUntil === "commit") {
      await this.command((driver) => driver.get(address));
      return;
    }
    await this.command((driver) => driver.get(address));
    await this.lateScripts();
  }

  async reload() {
    await this.collectErrors();
    await this.command((driver) => driver.navigate().refresh());
    await this.lateScripts();
  }

  // A page the service worker answered from its cache has not had the
  // scripts written into it: they run now, late but before the test goes on.
  lateScripts() {
    return this.command((driver) => driver.executeScript(`if (!window.harnessDownloads) { ${this.scripts.join("\n")} }`));
  }

  async click(selector) {
    const { By } = this.context.webdriver;
    await this.handled("click", 1, () => this.command(async (driver) => (await driver.findElement(By.css(selector))).click()));
  }

  // As Playwright's, for one key: the element takes the focus and the key is
  // pressed there, in one command. A focus a script gave, then a key sent on
  // its own, could lose the key to the textbox, which WebKit now and then
  // focuses again a moment later (see tabAfterTyping).
  async press(selector, key) {
    if (key !== "+" && key.includes("+")) throw new Error(`press(${selector}, ${key}): one key, no chord, in WebKit`);
    const { By, Key } = this.context.webdriver;
    await this.handled("keyup", 1, () => this.command(async (driver) =>
      (await driver.findElement(By.css(selector))).sendKeys(webDriverKey(Key, key))));
  }

  async setInputFiles(selector, { name, buffer }) {
    const { By } = this.context.webdriver;
    const folder = mkdtempSync(join(tmpdir(), "upload-"));
    writeFileSync(join(folder, name), buffer);
    await this.command(async (driver) => (await driver.findElement(By.css(selector))).sendKeys(join(folder, name)));
  }

  // The window's outer size is set, then corrected by what the toolbar takes.
  async setViewportSize({ width, height }) {
    await this.command(async (driver) => {
      const window = driver.manage().window();
      await window.setRect({ width, height });
      const [innerWidth, innerHeight] = await driver.executeScript("return [innerWidth, innerHeight]");
      if (innerWidth !== width || innerHeight !== height) {
        await window.setRect({ width: 2 * width - innerWidth, height: 2 * height - innerHeight });
      }
    });
  }

  async close() {
    await this.collectErrors();
  }
}

// A WebDriver session of its own (one WebKitWebDriver, one MiniBrowser, its
// storage ephemeral) stands for a Playwright context.
class WebKitContext {
  constructor(webdriver, driver, service, options, site) {
    this.webdriver = webdriver;
    this.driver = driver;
    this.service = service;
    this.display = service.display;
    this.site = site;
    this.viewport = options.viewport ?? { width: 1280, height: 720 };
    this.scripts = [scriptOf(recordFromThePage), scriptOf(catchDownloads)];
    this.pages = [];
    this.pageListeners = [];
    this.queue = Promise.resolve();
    this.current = null;
    this.firstWindow = null;
  }

  serially(step) {
    const result = this.queue.then(() => step(this.driver));
    this.queue = result.catch(() => {});
    return result;
  }

  on(event, listener) {
    if (event === "page") this.pageListeners.push(listener);
  }

  addInitScript(fn, arg) {
    this.scripts.push(scriptOf(fn, arg));
  }

  async newPage() {
    const handle = await this.serially(async (driver) => {
      if (this.firstWindow === null) {
        this.firstWindow = await driver.getWindowHandle();
        return this.firstWindow;
      }
      await driver.switchTo().newWindow("tab");
      return driver.getWindowHandle();
    });
    this.current = handle;
    const page = new WebKitPage(this, handle);
    await page.setViewportSize(this.viewport);
    // A new window gets the display's focus a moment after it appears; a
    // page loaded before that would find no focus for its autofocus.
    await poll(() => page.run(() => document.hasFocus()), 5000, "the new window to have the focus").catch(() => {});
    this.pages.push(page);
    for (const listener of this.pageListeners) listener(page);
    return page;
  }

  // As Playwright's "page" event: the next tab a page of this context opens.
  async waitForEvent(event, { timeout = 20000 } = {}) {
    if (event !== "page") throw new Error(`no event ${event} in this engine's context`);
    const known = new Set(this.pages.map((page) => page.handle));
    const handle = await poll(async () => (await this.serially((driver) => driver.getAllWindowHandles()))
      .find((each) => !known.has(each)), timeout, "a new tab");
    const page = new WebKitPage(this, handle);
    this.pages.push(page);
    for (const listener of this.pageListeners) listener(page);
    return page;
  }

  async close() {
    for (const page of this.pages) await page.collectErrors();
    await this.driver.quit().catch(() => {});
    await this.service.kill();
  }
}

// Every WebKit session has a window on a display of its own.
export async function launchWebKit(site) {
  const webdriver = await import("selenium-webdriver");
  return {
    name: "webkit",
    async newContext(options = {}) {
      const port = await freePort();
      // Each session has an X display of its own, where its window has the
      // focus, and folders of its own, where MiniBrowser keeps the storage of
      // file:// pages; both go with the session.
      const display = await startDisplay();
      const home = mkdtempSync(join(tmpdir(), "webkit-"));
      const env = {
        ...process.env, DISPLAY: display.name,
        XDG_DATA_HOME: join(home, "data"), XDG_CACHE_HOME: join(home, "cache"), XDG_CONFIG_HOME: join(home, "config"),
      };
      const driverProcess = spawn(process.env.WEBKIT_WEBDRIVER ?? "WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env });
      const service = {
        display: display.name,
        kill: async () => {
          driverProcess.kill();
          await new Promise((done) => (driverProcess.exitCode === null ? driverProcess.once("exit", done) : done()));
          display.process.kill();
          // The browser's helper processes may still be writing there: what
          // cannot go now goes when the tests end.
          try {
            rmSync(home, { recursive: true, force: true, maxRetries: 5 });
          } catch {
            process.on("exit", () => rmSync(home, { recursive: true, force: true }));
          }
        },
      };
      // A page's script may open a tab, as in Chromium and Firefox under
      // their drivers; MiniBrowser blocks it by default.
      const capabilities = new webdriver.Capabilities({
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: process.env.MINIBROWSER ?? MINIBROWSER, args: ["--automation", "--javascript-can-open-windows-automatically=true"] },
      });
      let driver;
      await poll(async () => {
        try {
          driver = await new webdriver.Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(capabilities).build();
          return true;
        } catch (error) {
          if (!/ECONNREFUSED/.test(String(error))) throw error;
          return false;
        }
      }, 10000, "WebKitWebDriver to start");
      return new WebKitContext(webdriver, driver, service, options, site);
    },
    close: async () => {},
  };
}
