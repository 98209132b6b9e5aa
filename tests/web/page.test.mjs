// The page around the game in headless Chromium: its layout on small and
// zoomed windows, the game resumed after a reload, the log and the text view,
// the transcript, the capitals, the help and the messages, offline play and
// installing, and accessibility in both views and both colour schemes.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import {
  atOnce, cannotRun, engine, fileUrl, fixture, launchBrowser, needs, pressShortcut, readScreen, repository, sharedBrowserAndServer, site,
  startServer, waitForScreen,
} from "./harness.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const sessionLines = (name) => readFileSync(`${repository}/tests/e2e/sessions/${name}.in`, "utf8").split("\n").slice(0, -1);
const sessionOutput = (name) => fixture(`tests/e2e/sessions/${name}.out`).toString();
const rowReads = (row, text) => (screen) => screen.rows[row - 1].trimEnd() === text;
const firstScreen = rowReads(1, "YOU ARE IN A DETENTION CELL");
const atPrompt = (screen) => screen.row === 24 && screen.column === 14;

async function typeLines(page, lines) {
  for (const line of lines) {
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
}

// The log as its lines, and the row in progress.
const readLog = (page) => page.evaluate(() => ({
  lines: [...document.getElementById("log").children].map((line) => line.textContent),
  pending: document.getElementById("log-line").textContent,
}));
const status = (page) => page.textContent("#status");
// The row in progress as the text view shows it: its text, and its blanks up
// to the cursor.
const pendingRow = (screen) => {
  const row = screen.rows[screen.row - 1];
  return row.slice(0, Math.max(row.trimEnd().length, screen.column - 1));
};
const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

const shared = sharedBrowserAndServer();

const origins = [
  { name: "file://", url: () => fileUrl("index.html") },
  { name: "http", url: () => shared.server.url("index.html"), http: true },
];

// A test in a browser context of its own; any error in a page fails it. An
// engine whose driver cannot express what it needs leaves it out, and says so.
// `windowed`: in a browser of its own drawn in a window, for pressShortcut().
function test(name, play, { windowed = false, ...options } = {}, named = []) {
  if (cannotRun(name, needs(options, named))) return;
  it(name, async () => {
    const browser = windowed ? await launchBrowser({ windowed }) : shared.browser;
    const context = await browser.newContext({ acceptDownloads: true, ...options });
    const problems = [];
    context.on("page", (page) => {
      page.on("console", (message) => {
        if (message.type() === "error") problems.push(`console: ${message.text()}`);
      });
      page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    });
    try {
      await play(context);
    } finally {
      await context.close();
      if (windowed) await browser.close();
    }
    assert.deepEqual(problems, [], "errors in the page's console");
  });
}

async function openGame(context, url, condition = firstScreen) {
  const page = await context.newPage();
  await page.goto(url);
  await waitForScreen(page, "waiting", condition);
  return page;
}

async function reload(page) {
  await page.reload();
  return waitForScreen(page, "waiting");
}

describe("the page", { concurrency: atOnce(4) }, () => {
  describe("layout: the cursor's row in view, nothing scrolled away, text larger when zoomed", { concurrency: atOnce(2) }, () => {
    // Browser zoom Z on a W x H window is a viewport of W/Z x H/Z CSS pixels
    // at device scale factor Z. A keyboard on a phone is a shorter viewport.
    const windows = [
      { name: "a phone held upright, 390x844", width: 390, height: 844, mobile: true, view: "text" },
      { name: "a phone held sideways, 844x390", width: 844, height: 390, mobile: true, view: "screen" },
      { name: "a phone held sideways with its keyboard up, 844x190", width: 844, height: 190, mobile: true, view: "text" },
      { name: "1280x800 at 200%", width: 1280, height: 800, zoom: 2, view: "screen" },
      { name: "1280x800 at 400%", width: 1280, height: 800, zoom: 4, view: "text" },
      { name: "a tiny window, 320x256", width: 320, height: 256, view: "text" },
    ];
    // The text's size in device pixels, and where the cursor's row and the
    // rows around it are.
    const measure = (page) => page.evaluate(async () => {
      // The text view follows the row being written at the next frame.
      await new Promise(requestAnimationFrame);
      // As a browser does for the focused textbox when its keyboard comes up.
      document.activeElement.scrollIntoView({ block: "nearest" });
      const view = document.body.dataset.view;
      const screen = document.getElementById("screen");
      const row = Number(screen.dataset.cursorRow);
      // The screen view from its first row (the room's description) to the
      // rows around the cursor.
      const boxes = view === "text"
        ? [document.getElementById("log-line").getBoundingClientRect()]
        : [1, row - 1, row, row + 1].filter((n) => n >= 1 && n <= 25)
          .map((n) => screen.children[n - 1].getBoundingClientRect());
      const textElement = document.getElementById(view === "text" ? "text-view" : "terminal");
      return {
        view,
        textSize: parseFloat(getComputedStyle(textElement).fontSize) * devicePixelRatio,
        inView: boxes.every((box) => box.top >= 0 && box.bottom <= innerHeight + 0.5 && box.height > 0),
        scrolledSideways: scrollX !== 0 || document.documentElement.scrollWidth > innerWidth,
      };
    });

    for (const window of windows) {
      test(window.name, async (context) => {
        const page = await openGame(context, fileUrl("index.html"));
        await typeLines(page, ["E", "I"]);
        await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(23, "NOTHING.")(screen));
        const seen = await measure(page);
        assert.equal(seen.view, window.view);
        assert.ok(seen.inView, "the first row or the cursor's row is out of view");
        assert.ok(!seen.scrolledSideways, "the page is wider than the window");
        if (window.zoom) {
          const plain = await shared.browser.newContext({ viewport: { width: window.width, height: window.height } });
          const unzoomed = await measure(await openGame(plain, fileUrl("index.html")));
          await plain.close();
          assert.ok(seen.textSize > unzoomed.textSize, `text of ${seen.textSize} px zoomed, ${unzoomed.textSize} px not`);
        }
      }, window.zoom
        ? { viewport: { width: window.width / window.zoom, height: window.height / window.zoom }, deviceScaleFactor: window.zoom }
        : { viewport: { width: window.width, height: window.height }, isMobile: !!window.mobile, hasTouch: !!window.mobile });
    }
  });

  // The browser's own zoom, stepped with Ctrl and + as a player does, from
  // 100% to the engine's largest step. The text's size in device pixels is
  // its size in CSS pixels times the zoom, which is how much narrower the
  // window has become in CSS pixels (WebKit's devicePixelRatio stays 1).
  test("zoomed in step by step to the largest zoom, the text grows, the view fits the window's width and the cursor's row stays in view, after a reload too", async (context) => {
    const page = await openGame(context, fileUrl("index.html"));
    await typeLines(page, ["E", "I"]);
    await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(23, "NOTHING.")(screen));
    const unzoomedWidth = await page.evaluate(() => innerWidth);
    const look = () => page.evaluate(async (unzoomed) => {
      await new Promise(requestAnimationFrame);
      await new Promise(requestAnimationFrame);
      const view = document.body.dataset.view;
      const screen = document.getElementById("screen");
      const shown = document.getElementById(view === "text" ? "text-view" : "terminal");
      const row = (view === "text" ? document.getElementById("log-line") : screen.children[Number(screen.dataset.cursorRow) - 1])
        .getBoundingClientRect();
      const box = shown.getBoundingClientRect();
      const zoom = unzoomed / innerWidth;
      // Zoomed, the window is a fraction of a CSS pixel larger than
      // innerWidth and innerHeight, which are whole numbers.
      const { width: windowWidth, height: windowHeight } = visualViewport;
      return {
        zoom: Math.round(zoom * 100) / 100,
        width: innerWidth,
        view,
        size: parseFloat(getComputedStyle(shown).fontSize) * zoom,
        fits: box.left >= -0.5 && box.right <= windowWidth + 0.5 && document.documentElement.scrollWidth <= Math.ceil(windowWidth),
        cursorRowInView: row.height > 0 && row.top >= -0.5 && row.bottom <= windowHeight + 0.5,
      };
    }, unzoomedWidth);
    // A reload keeps the zoom, and the page shows as it did.
    const reloaded = async (step) => {
      await page.reload();
      await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(23, "NOTHING.")(screen));
      const again = await look();
      assert.ok(again.fits && again.cursorRowInView && again.view === step.view && again.size === step.size,
        `after a reload: ${JSON.stringify(again)}, before it: ${JSON.stringify(step)}`);
    };
    const steps = [await look()];
    while (steps.at(-1).zoom < 5) {
      await pressShortcut(page, "ctrl+plus");
      // At the engine's largest zoom the window stays as wide.
      const zoomed = await page.waitForFunction((width) => innerWidth !== width, steps.at(-1).width, { timeout: 3000 })
        .then(() => true, () => false);
      if (!zoomed) break;
      steps.push(await look());
      // The screen view at about 175%, where WebKit's page once came back empty.
      if (steps.at(-1).zoom >= 1.7 && steps.at(-2).zoom < 1.7) await reloaded(steps.at(-1));
    }
    const seen = JSON.stringify(steps);
    assert.ok(steps.at(-1).zoom >= 2.95, `the zoom went no further than ${steps.at(-1).zoom}: ${seen}`);
    assert.equal(steps[0].view, "screen");
    assert.equal(steps.at(-1).view, "text");
    for (const [n, step] of steps.entries()) {
      assert.ok(step.fits && step.cursorRowInView, `at ${step.zoom}: ${seen}`);
      if (n >= 1) assert.ok(step.size >= steps[n - 1].size, `smaller at ${step.zoom}: ${seen}`);
      if (n >= 2) assert.ok(step.size > steps[n - 2].size, `no larger by ${step.zoom}: ${seen}`);
    }
    await reloaded(steps.at(-1));
  }, { windowed: true, viewport: { width: 1280, height: 800 } });

  test("the browser's font size set to very large does not make the screen's text smaller", async (context) => {
    const textSize = async (standard) => {
      const page = await context.newPage();
      const session = await context.newCDPSession(page);
      await session.send("Page.setFontSizes", { fontSizes: { standard, fixed: Math.round(standard * 13 / 16) } });
      await page.goto(fileUrl("index.html"));
      await waitForScreen(page, "waiting", firstScreen);
      const size = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById("terminal")).fontSize));
      await page.close();
      return size;
    };
    const normal = await textSize(16);
    const veryLarge = await textSize(24);
    assert.ok(veryLarge >= normal, `text of ${veryLarge} px with a very large font, ${normal} px without`);
  }, { viewport: { width: 1280, height: 800 } }, ["cdp"]);

  for (const origin of origins) {
    describe(`resume, opened from ${origin.name}`, { concurrency: atOnce(2) }, () => {
      test("a reload resumes the game with its screen, log and transcript; the rest of the walkthrough wins", async (context) => {
        const page = await openGame(context, origin.url());
        const walkthrough = sessionLines("winning_escape");
        await typeLines(page, walkthrough.slice(0, 120));
        const before = await waitForScreen(page, "waiting", atPrompt);
        const logBefore = await readLog(page);
        const after = await reload(page);
        assert.deepEqual(after, before);
        assert.deepEqual(await readLog(page), logBefore);
        assert.match(await status(page), /restored.*New game/);
        await typeLines(page, walkthrough.slice(120));
        // The terminal edition's last screen of the winning game, and its cursor.
        const winning = readFileSync(`${repository}/tests/web/screens/winning.screen`, "utf8").split("\n");
        const [row, column] = winning[25].split(",").map(Number);
        await waitForScreen(page, "ended", (screen) => screen.row === row && screen.column === column &&
          screen.rows.every((text, i) => text.trimEnd() === winning[i]));
        const expected = sessionOutput("winning_escape");
        const log = await readLog(page);
        assert.equal(log.lines.map((line) => line + "\n").join(""), expected);
        const [download] = await Promise.all([page.waitForEvent("download"), page.click("#transcript-download")]);
        assert.equal(download.suggestedFilename(), "vantaris-transcript.txt");
        assert.equal(readFileSync(await download.path(), "latin1"), expected);
        // An ended game is not resumed.
        await page.reload();
        await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
        assert.equal((await readLog(page)).lines.length, 6);
      });

      test("a reload inside a question resumes at the last command, whose LOAD read what it read then", async (context) => {
        const page = await openGame(context, origin.url());
        await page.setInputFiles("#save-open", { name: "VANTADAT", mimeType: "application/octet-stream",
          buffer: fixture("tests/terminal/elevator.saved") });
        await typeLines(page, ["LOAD", ""]);
        const loaded = await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(1, "YOU ARE IN AN ELEVATOR")(screen));
        // The saved game is replaced before the reload: the replayed LOAD
        // must not see the new one.
        await page.setInputFiles("#save-open", { name: "VANTADAT", mimeType: "application/octet-stream",
          buffer: fixture("tests/e2e/sessions/save_and_load.saved") });
        await typeLines(page, ["TURN HAND"]);
        await waitForScreen(page, "waiting", (screen) => screen.row === 8 && screen.column === 3);
        await page.keyboard.type("REP");
        assert.deepEqual(await reload(page), loaded);
        await typeLines(page, ["TURN HAND", "REPAIR"]);
        await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(1, "YOU ARE IN AN ELEVATOR")(screen));
      });

      test("New game asks first in a game in progress, at once after an ending; typed keys never answer it", async (context) => {
        const page = await openGame(context, origin.url());
        await typeLines(page, ["E"]);
        await page.click("#new-game");
        // The question leaves the keys with the game: a typed Enter plays.
        assert.equal(await focusedId(page), "keyboard");
        await typeLines(page, ["I"]);
        await waitForScreen(page, "waiting", rowReads(23, "NOTHING."));
        assert.ok(await page.isVisible("#new-game-ask"));
        await page.keyboard.press("Escape");
        assert.ok(await page.isHidden("#new-game-ask"));
        assert.ok(rowReads(1, "YOU ARE IN A SMALL BATHROOM")(await readScreen(page)));
        // Enter or Space on the answer starts over once the player moved there.
        await page.click("#new-game");
        await page.waitForSelector("#new-game-ask:not([hidden])");
        await page.press("#new-game-confirm", "Space");
        await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
        await typeLines(page, ["E"]);
        await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        await page.click("#new-game");
        await page.click("#new-game-cancel");
        assert.equal(await focusedId(page), "keyboard");
        assert.ok(await page.isHidden("#new-game-ask"));
        await typeLines(page, ["W"]);
        await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
        await page.click("#new-game");
        await page.click("#new-game-confirm");
        const fresh = await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
        assert.deepEqual((await readLog(page)).lines.length, 6);
        assert.deepEqual(await reload(page), fresh);
        await typeLines(page, ["QUIT", "Y"]);
        await waitForScreen(page, "ended");
        assert.match(await status(page), /ended.*New game/);
        await page.click("#new-game");
        await waitForScreen(page, "waiting", firstScreen);
        assert.ok(await page.isHidden("#new-game-ask"));
      });

      if (!origin.http) {
        test("a long game, far more keys than a call takes arguments, is resumed and kept again", async (context) => {
          const page = await openGame(context, origin.url());
          await typeLines(page, ["E"]);
          await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
          // The kept game with 200,000 more keys: a letter typed and taken back.
          await page.evaluate(() => {
            const record = JSON.parse(localStorage.getItem("vantaris-page:game"));
            record.keys += "X\b".repeat(100000) + "W\r";
            sessionStorage.setItem("vantaris-page:game", JSON.stringify(record));
          });
          await page.reload();
          await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen), 20000);
          await typeLines(page, ["I"]);
          await waitForScreen(page, "waiting", rowReads(23, "NOTHING."));
          const kept = await page.evaluate(() => JSON.parse(sessionStorage.getItem("vantaris-page:game")).keys.length);
          assert.ok(kept > 200000, `the kept game has ${kept} keys`);
          await page.reload();
          await waitForScreen(page, "waiting", rowReads(23, "NOTHING."), 20000);
        });
      }

      test("two tabs play their own games; a new tab resumes the one that waited last; another tab's SAVE is told", async (context) => {
        const first = await openGame(context, origin.url());
        await typeLines(first, ["E"]);
        await waitForScreen(first, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        const second = await openGame(context, origin.url(), rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        await typeLines(second, ["W"]);
        await waitForScreen(second, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
        await typeLines(first, ["I"]);
        await waitForScreen(first, "waiting", rowReads(23, "NOTHING."));
        assert.ok(rowReads(1, "YOU ARE IN A SMALL BATHROOM")(await reload(first)));
        assert.ok(firstScreen(await reload(second)));
        await typeLines(second, ["SAVE", ""]);
        await first.waitForFunction(() => /Another tab/.test(document.getElementById("status").textContent));
        const third = await openGame(context, origin.url(), firstScreen);
        assert.ok((await readLog(third)).lines.includes("YOUR ACTION? SAVE"), "the new tab did not resume the game that waited last");
      });
    });
  }

  describe("keeping the game: versions, tabs, damaged records, full storage, history", { concurrency: atOnce(4) }, () => {
    const keptRecord = (page, area = "localStorage") => page.evaluate((name) => window[name].getItem("vantaris-page:game"), area);
    const savedGameText = (page) => page.evaluate(() => localStorage.getItem("vantaris/VANTADAT"));
    // The lines the inventory wrote after the last "YOUR ACTION? I".
    const inventory = (screen) => {
      const start = screen.rows.findLastIndex((row) => row.trimEnd() === "YOUR ACTION? I");
      return start === -1 ? [] : screen.rows.slice(start + 1, screen.row - 1).map((row) => row.trimEnd()).filter(Boolean);
    };
    // Polls an asynchronous condition, which waitForFunction cannot.
    const until = async (condition, timeout = 10000) => {
      for (const deadline = Date.now() + timeout; !(await condition());) {
        assert.ok(Date.now() < deadline, "the condition did not come true in time");
        await new Promise((done) => setTimeout(done, 50));
      }
    };
    const projectVersion = /project\(vantaris VERSION ([0-9.]+)/.exec(readFileSync(`${repository}/CMakeLists.txt`, "utf8"))[1];

    // A site of version A, then of version B (another version number), from
    // one server that sends what `headers` give.
    function versionedServer(headers = {}) {
      const pageA = readFileSync(`${site}/index.html`, "utf8");
      const workerA = readFileSync(`${site}/sw.js`, "utf8");
      const pageB = pageA.replace("<title>Vantaris</title>", "<title>Vantaris B</title>")
        .replaceAll(`const VERSION = "${projectVersion}"`, 'const VERSION = "9.9.9"');
      assert.notEqual(pageB.indexOf('const VERSION = "9.9.9"'), -1);
      const workerB = workerA.replace(/const CACHE = "([^"]*)"/, 'const CACHE = "$1-b"');
      const state = { published: false };
      const serve = (type, a, b) => (response) => {
        response.writeHead(200, { "content-type": type, ...headers });
        response.end(state.published ? b : a);
      };
      const files = {
        "/index.html": serve("text/html; charset=utf-8", pageA, pageB),
        "/sw.js": serve("text/javascript", workerA, workerB),
      };
      return { state, pageB, start: () => startServer(files) };
    }

    const updateServers = [
      { name: "Cache-Control: max-age=600", headers: { "cache-control": "max-age=600" } },
      { name: "an old Last-Modified", headers: { "last-modified": new Date(Date.now() - 7 * 86400000).toUTCString() } },
    ];
    for (const { name, headers } of updateServers) {
      test(`under a server that sends ${name}, a new version arrives by the second load and its cache holds only its own files`, async (context) => {
        const versions = versionedServer(headers);
        const server = await versions.start();
        try {
          const page = await openGame(context, server.url("index.html"));
          await until(() => page.evaluate(async () => Boolean(navigator.serviceWorker.controller) && (await caches.keys()).length === 1));
          await typeLines(page, ["E"]);
          await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
          versions.state.published = true;
          // The load that reaches the server once B is published; the open
          // tab is told and plays on.
          await page.reload();
          await waitForScreen(page, "waiting");
          await page.waitForFunction(() => /new version of Vantaris has arrived/.test(document.getElementById("status").textContent),
            null, { timeout: 10000 });
          await typeLines(page, ["I"]);
          await waitForScreen(page, "waiting", rowReads(23, "NOTHING."));
          await page.reload();
          await waitForScreen(page, "waiting");
          assert.equal(await page.title(), "Vantaris B");
          const cached = await page.evaluate(async () => {
            const names = await caches.keys();
            const cache = await caches.open(names[0]);
            return { names, page: await (await cache.match("index.html")).text(), root: await (await cache.match("./")).text() };
          });
          assert.equal(cached.names.length, 1);
          assert.ok(cached.page === versions.pageB && cached.root === versions.pageB, "the new version's cache holds an old page");
        } finally {
          await server.close();
        }
      });
    }

    test("a game in progress kept by version A goes on in version B from the game's state, and B replays its own", async (context) => {
      // Without the worker, which would keep serving A.
      await context.addInitScript(() => { delete Navigator.prototype.serviceWorker; });
      const versions = versionedServer({ "cache-control": "no-store" });
      const server = await versions.start();
      try {
        const page = await openGame(context, server.url("index.html"));
        // The winning game's first steps, which carry things through several
        // rooms and open doors, then the inventory.
        await typeLines(page, sessionLines("winning_escape").slice(0, 31));
        await waitForScreen(page, "waiting", atPrompt);
        await typeLines(page, ["I"]);
        const inA = await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && inventory(screen).length > 1);
        const roomA = inA.rows[0];
        assert.notEqual(roomA.trimEnd(), "YOU ARE IN A DETENTION CELL");
        versions.state.published = true;
        const resumed = await reload(page);
        assert.equal(resumed.rows[0], roomA);
        assert.match(await status(page), /another version.*goes on/);
        assert.equal((await readScreen(page)).rows[23].trimEnd(), "YOUR ACTION?");
        // A game carried over is a game in progress: New game asks first.
        await page.click("#new-game");
        assert.ok(await page.isVisible("#new-game-ask"));
        await page.keyboard.press("Escape");
        await typeLines(page, ["I"]);
        const inB = await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && inventory(screen).length > 1);
        assert.deepEqual(inventory(inB), inventory(inA));
        // History came along too.
        await page.keyboard.press("ArrowUp");
        await waitForScreen(page, "waiting", (screen) => screen.rows[screen.row - 1].trimEnd() === "YOUR ACTION? I");
        await page.keyboard.press("Escape");
        const before = await waitForScreen(page, "waiting", atPrompt);
        assert.deepEqual(await reload(page), before);
        assert.match(await status(page), /restored.*New game/);
      } finally {
        await server.close();
      }
    });

    test("a copy of a tab, by window.open or with its session storage, never drops the other tab's record", async (context) => {
      const first = await openGame(context, fileUrl("index.html"));
      await typeLines(first, ["E"]);
      await waitForScreen(first, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      const kept = await keptRecord(first);
      const session = await keptRecord(first, "sessionStorage");
      const [opened] = await Promise.all([context.waitForEvent("page"), first.evaluate(() => { window.open(location.href); })]);
      await opened.waitForURL(/index\.html$/);
      // A tab whose session storage is a copy of the first tab's, as the
      // browser's Duplicate makes it.
      const copied = await openGame(context, fileUrl("index.html"), rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      await copied.evaluate((record) => sessionStorage.setItem("vantaris-page:game", record), session);
      await copied.goto(fileUrl("index.html"));
      for (const copy of [opened, copied]) {
        await waitForScreen(copy, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        await typeLines(copy, ["QUIT", "Y"]);
        await waitForScreen(copy, "ended");
        assert.equal(await keptRecord(first), kept, "a copy of the tab dropped the game the first tab kept");
      }
      const fresh = await openGame(context, fileUrl("index.html"), rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      assert.match(await status(fresh), /restored/);
    });

    // Each case: the record as a player's own game kept it, and what is done to it.
    const damaged = [
      ["truncated", (text) => text.slice(0, text.length >> 1)],
      ["not an object", () => "42"],
      ["an array", () => "[]"],
      ["keys not a string", (text, record) => JSON.stringify({ ...record, keys: 5 })],
      ["files not an array", (text, record) => JSON.stringify({ ...record, files: {} })],
      ["state not a string", (text, record) => JSON.stringify({ ...record, state: 3 })],
      ["no state", (text, record) => JSON.stringify({ ...record, state: undefined })],
      ["history not an array", (text, record) => JSON.stringify({ ...record, history: "E" })],
      ["writer missing", (text, record) => JSON.stringify({ ...record, writer: null })],
      ["format unknown", (text, record) => JSON.stringify({ ...record, format: 99 })],
      ["format 1 of this version", (text, record) => JSON.stringify({ ...record, format: 1 })],
      ["huge keys", (text, record) => JSON.stringify({ ...record, keys: "X\b".repeat(1 << 20) + "X" })],
      ["absurdly many files", (text, record) => JSON.stringify({ ...record, files: Array(20000).fill({ write: 0 }) })],
      ["absurdly long history", (text, record) => JSON.stringify({ ...record, history: Array(5000).fill("E") })],
      ["a history line past the limit", (text, record) => JSON.stringify({ ...record, history: ["E".repeat(256)] })],
      ["a negative write answer", (text, record) => JSON.stringify({ ...record, keys: "SAVE\r\r", files: [{ write: -1 }] })],
      ["an absurd read answer", (text, record) => JSON.stringify({ ...record, keys: "LOAD\r\r", files: [{ read: 7 }] })],
      ["keys outside the key set", (text, record) => JSON.stringify({ ...record, keys: "E\u0001\r" })],
      ["a key above Left", (text, record) => JSON.stringify({ ...record, keys: "E\u0105\r" })],
      ["a tab key", (text, record) => JSON.stringify({ ...record, keys: "E\t\r" })],
      ["a null file entry", (text, record) => JSON.stringify({ ...record, keys: "SAVE\r\r", files: [null] })],
      ["a read without bytes", (text, record) => JSON.stringify({ ...record, keys: "LOAD\r\r", files: [{ read: 0 }] })],
      ["bytes past 255", (text, record) => JSON.stringify({ ...record, keys: "LOAD\r\r", files: [{ read: 0, bytes: "\u0100" }] })],
      ["an entry with extra fields", (text, record) => JSON.stringify({ ...record, keys: "SAVE\r\r", files: [{ write: 0, read: 0 }] })],
      ["fewer answers than SAVEs", (text, record) => JSON.stringify({ ...record, keys: "E\rSAVE\r\r", files: [] })],
      ["fewer answers than LOADs", (text, record) => JSON.stringify({ ...record, keys: "LOAD\r\r", files: [] })],
      ["more answers than SAVEs and LOADs", (text, record) => JSON.stringify({ ...record, keys: "E\r", files: [{ write: 0 }] })],
      ["a LOAD's answer for a SAVE", (text, record) => JSON.stringify({ ...record, keys: "SAVE\r\r", files: [{ read: 1 }] })],
      ["a start that is not a string", (text, record) => JSON.stringify({ ...record, start: 5 })],
      ["a start that is no saved game", (text, record) => JSON.stringify({ ...record, start: "garbage" })],
      ["another version's state that is no saved game", (text, record) => JSON.stringify({ ...record, version: "0.0.1", state: "garbage" })],
    ];
    for (const [name, damage] of damaged) {
      test(`a damaged record (${name}) gives a playable page, a true message and an untouched saved game`, async (context) => {
        const page = await openGame(context, fileUrl("index.html"));
        await typeLines(page, ["SAVE", "", "E"]);
        await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        const savedBefore = await savedGameText(page);
        const text = await keptRecord(page);
        const bad = damage(text, JSON.parse(text));
        await page.evaluate((record) => {
          sessionStorage.removeItem("vantaris-page:game");
          localStorage.setItem("vantaris-page:game", record);
        }, bad);
        await page.reload();
        await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen), 10000);
        const told = await status(page);
        assert.match(told, /damaged/);
        assert.doesNotMatch(told, /another version|restored/);
        assert.equal(await savedGameText(page), savedBefore, "the saved game was touched");
        assert.notEqual(await keptRecord(page), bad, "the damaged record was kept");
        await typeLines(page, ["E"]);
        await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        const other = await openGame(context, fileUrl("index.html"), rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        assert.doesNotMatch(await status(other), /damaged/);
      });
    }

    test("storage that fills up is told once in words; the game goes on, and a restore claims no later point", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      await page.evaluate(() => {
        const real = Storage.prototype.setItem;
        Storage.prototype.setItem = function (name, value) {
          if (name === "vantaris-page:game") throw new DOMException("full", "QuotaExceededError");
          return real.call(this, name, value);
        };
      });
      await typeLines(page, ["W"]);
      await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
      assert.match(await status(page), /no longer kept.*goes on.*Download saved game/);
      await page.evaluate(() => { document.getElementById("status").textContent = ""; });
      await typeLines(page, ["I"]);
      await waitForScreen(page, "waiting", rowReads(23, "NOTHING."));
      assert.equal(await status(page), "");
      const other = await openGame(context, fileUrl("index.html"), rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      assert.match(await status(other), /restored as it was last kept/);
    });

    test("a new page and a game just started by New game are not reported as restored", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      assert.equal(await status(page), "");
      await reload(page);
      assert.equal(await status(page), "");
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      await page.click("#new-game");
      await page.click("#new-game-confirm");
      await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
      await reload(page);
      assert.equal(await status(page), "");
    });

    test("of two tabs saving at once, only the one whose saved game was replaced hears of it", async (context) => {
      const cell = await openGame(context, fileUrl("index.html"));
      const bathroom = await openGame(context, fileUrl("index.html"));
      await typeLines(bathroom, ["E"]);
      await waitForScreen(bathroom, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      // Each tab's own saved game, told apart by its room.
      const savedIn = new Map();
      for (const page of [cell, bathroom]) {
        await typeLines(page, ["SAVE", ""]);
        await waitForScreen(page, "waiting", atPrompt);
        savedIn.set(await savedGameText(page), page);
      }
      assert.equal(savedIn.size, 2);
      for (let round = 0; round < 3; round++) {
        await Promise.all([cell, bathroom].map((page) => typeLines(page, ["SAVE", ""])));
        for (const page of [cell, bathroom]) await waitForScreen(page, "waiting", atPrompt);
        const owner = savedIn.get(await savedGameText(cell));
        const other = owner === cell ? bathroom : cell;
        // Told by the storage event, or where the browser sends none between
        // these tabs, once the tab is shown again.
        await other.waitForFunction(() => /Another tab/.test(document.getElementById("status").textContent), undefined, { timeout: 5000 });
        await status(owner);
        await new Promise((done) => setTimeout(done, 200));
        assert.doesNotMatch(await status(owner), /Another tab/, "the tab whose SAVE is the saved game was told another tab replaced it");
      }
    });

    test("help shows the version running", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      assert.equal(await page.textContent("#version"), `This is Vantaris ${projectVersion}.`);
    });
  });

  describe("command history", { concurrency: atOnce(2) }, () => {
    const lineNow = (screen) => screen.rows[screen.row - 1].trimEnd();
    // Presses a key and waits for the line at the cursor to read `text`.
    async function pressFor(page, key, text) {
      await page.keyboard.press(key);
      return waitForScreen(page, "waiting", (screen) => lineNow(screen) === text);
    }

    test("Up and Down go through the commands, stop at both ends, give back the half-typed line, leave answers out, and survive a reload", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      // Down before any Up, and Up with no history, do nothing.
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("ArrowUp");
      await page.keyboard.type("E");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? E"));
      await page.keyboard.press("Enter");
      // READY DISK's answer, the same command twice, an empty line and QUIT's answer.
      await typeLines(page, ["SAVE", "DISK", "W", "W", "", "QUIT", "N", "I"]);
      await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(23, "NOTHING.")(screen));
      await page.keyboard.type("EXA");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? EXA"));
      await page.keyboard.press("ArrowDown");
      const commands = ["E", "SAVE", "W", "QUIT", "I"];
      for (const command of [...commands].reverse()) await pressFor(page, "ArrowUp", `YOUR ACTION? ${command}`);
      await page.keyboard.press("ArrowUp");
      await pressFor(page, "ArrowDown", "YOUR ACTION? SAVE");
      for (const command of commands.slice(2)) await pressFor(page, "ArrowDown", `YOUR ACTION? ${command}`);
      await pressFor(page, "ArrowDown", "YOUR ACTION? EXA");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.type("M");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? EXAM"));
      // A recalled command, edited and entered, is a command like any other.
      await page.keyboard.press("Escape");
      await pressFor(page, "ArrowUp", "YOUR ACTION? I");
      await pressFor(page, "ArrowUp", "YOUR ACTION? QUIT");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("CK");
      await page.keyboard.press("Enter");
      await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && screen.rows.some((row) => row.startsWith("YOUR ACTION? QUICK")));

      // The history comes back with the game, in the text view too.
      await reload(page);
      await page.click("#view");
      await pressFor(page, "ArrowUp", "YOUR ACTION? QUICK");
      await pressFor(page, "ArrowUp", "YOUR ACTION? I");
      await page.waitForFunction(() => document.getElementById("log-line").textContent === "YOUR ACTION? I");
      assert.equal(await page.inputValue("#keyboard"), "I");
      // Inside a turn Up does nothing.
      await page.keyboard.press("Escape");
      await typeLines(page, ["QUIT"]);
      await waitForScreen(page, "waiting", (screen) => lineNow(screen) === "DO YOU WANT TO QUIT?");
      await page.keyboard.press("ArrowUp");
      await page.keyboard.type("N");
      await waitForScreen(page, "waiting", (screen) => lineNow(screen) === "DO YOU WANT TO QUIT? N");
    });

    test("a command comes back as the game took it: capitals off, and 255 characters of a longer line", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      await page.click("#caps-lock");
      await typeLines(page, ["exam cot", "A".repeat(300)]);
      await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && screen.rows.some((row) => row.startsWith("YOUR ACTION? AAAA")));
      await page.keyboard.press("ArrowUp");
      await page.waitForFunction(() => document.getElementById("keyboard").value === "A".repeat(255));
      await page.keyboard.press("ArrowUp");
      await page.waitForFunction(() => document.getElementById("keyboard").value === "exam cot");
      await page.keyboard.press("Enter");
      await waitForScreen(page, "waiting", (screen) => atPrompt(screen) &&
        screen.rows.filter((row) => row.startsWith("YOUR ACTION? exam cot")).length === 2);
    });
  });

  describe("the log, the text view, the capitals, the help and the messages", { concurrency: atOnce(2) }, () => {
    test("the log holds each line of the plain transcript by the next wait, the row in progress last, the textbox the typed line", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      await page.click("#caps-lock");
      const expected = sessionOutput("first_steps").split("\n").slice(0, -1);
      const keys = sessionLines("first_steps");
      for (const [index, line] of keys.entries()) {
        await page.keyboard.type(line);
        await page.waitForFunction((typed) => document.getElementById("keyboard").value === typed, line);
        const count = (await readLog(page)).lines.length;
        await page.keyboard.press("Enter");
        if (index === keys.length - 1) break;
        await page.waitForFunction((before) => document.getElementById("screen").dataset.state === "waiting" &&
          document.getElementById("log").childElementCount > before, count);
        const screen = await readScreen(page);
        const log = await readLog(page);
        assert.deepEqual(log.lines, expected.slice(0, log.lines.length));
        assert.equal(log.pending, pendingRow(screen));
        assert.equal(await page.inputValue("#keyboard"), "");
      }
      await waitForScreen(page, "ended");
      assert.equal((await readLog(page)).lines.map((line) => line + "\n").join(""), sessionOutput("first_steps"));
      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#transcript-download")]);
      assert.equal(readFileSync(await download.path(), "latin1"), sessionOutput("first_steps"));
    });

    test("Capitals, on by default and remembered, types letters as capitals; off, keys are as typed, and the status says so once", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      assert.equal(await page.getAttribute("#caps-lock", "aria-pressed"), "true");
      await typeLines(page, ["e", "exam sink"]);
      await waitForScreen(page, "waiting", (screen) => screen.rows.some((row) => row.startsWith("YOUR ACTION? EXAM SINK")));
      await page.click("#caps-lock");
      assert.equal(await page.getAttribute("#caps-lock", "aria-pressed"), "false");
      assert.equal(await focusedId(page), "keyboard");
      await page.keyboard.type("w");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? w"));
      assert.match(await status(page), /capitals/i);
      await page.evaluate(() => { document.getElementById("status").textContent = ""; });
      await page.keyboard.type("x");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? wx"));
      assert.equal(await status(page), "");
      await page.reload();
      await waitForScreen(page, "waiting");
      assert.equal(await page.getAttribute("#caps-lock", "aria-pressed"), "false");
    });

    test("the text view: chosen and remembered, with scroll-back; the screen goes on behind it", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      assert.equal(await page.getAttribute("#view", "aria-pressed"), "false");
      assert.ok(await page.isHidden("#text-view") || (await page.evaluate(() => document.getElementById("text-view").getBoundingClientRect().width)) <= 1);
      await page.click("#view");
      assert.equal(await page.getAttribute("#view", "aria-pressed"), "true");
      assert.equal(await focusedId(page), "keyboard");
      await typeLines(page, Array(12).fill("I"));
      const screen = await waitForScreen(page, "waiting", (seen) => seen.rows.filter((row) => row.startsWith("YOUR ACTION? I")).length === 6);
      await page.evaluate(() => new Promise(requestAnimationFrame));
      const seen = await page.evaluate(() => ({
        size: parseFloat(getComputedStyle(document.getElementById("text-view")).fontSize),
        bottom: document.getElementById("log-line").getBoundingClientRect().bottom,
        scrolled: scrollY,
        lines: document.getElementById("log").childElementCount,
        // The row being written right under the last line, the rule on one line.
        gap: document.getElementById("log-line").getBoundingClientRect().top -
          document.getElementById("log").lastElementChild.getBoundingClientRect().bottom,
        ruleHeight: document.querySelector("#log > .rule").getBoundingClientRect().height,
        lineHeight: document.getElementById("log").firstElementChild.getBoundingClientRect().height,
      }));
      assert.ok(seen.size >= 14 && seen.bottom <= 721 && seen.scrolled > 0 && seen.lines > 40 &&
        Math.abs(seen.gap) < 1 && seen.ruleHeight === seen.lineHeight, JSON.stringify(seen));
      assert.equal((await readLog(page)).pending, "YOUR ACTION? ");
      await page.keyboard.type("E");
      await page.waitForFunction(() => document.getElementById("log-line").textContent === "YOUR ACTION? E");
      await page.keyboard.press("Backspace");
      await page.waitForFunction(() => document.getElementById("log-line").textContent === "YOUR ACTION? ");
      await page.reload();
      await waitForScreen(page, "waiting");
      assert.equal(await page.getAttribute("#view", "aria-pressed"), "true");
      // On a phone held upright the text view is the default, unless chosen otherwise.
      await page.click("#view");
      await page.setViewportSize({ width: 390, height: 844 });
      assert.equal(await page.getAttribute("#view", "aria-pressed"), "false");
    });

    test("help shows how to play and closes with Esc or its button; the hint stays until the first command", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      assert.match(await page.textContent("#hint"), /capitals.*N, S, E and W.*EXAM COT/);
      await page.click("#help");
      assert.ok(await page.isVisible("#help-panel"));
      assert.match(await page.textContent("#help-panel"), /YOUR ACTION\?[\s\S]*Error 53/);
      await page.keyboard.press("E");
      await page.keyboard.press("Escape");
      // A driver may hand the keys on before the page has handled them:
      // the panel closes once Esc arrives, and the E before it is then in.
      await page.waitForFunction(() => document.getElementById("help-panel").hidden, undefined, { timeout: 5000 });
      assert.ok(await page.isHidden("#help-panel"));
      assert.equal(await focusedId(page), "keyboard");
      assert.equal((await readScreen(page)).rows[23].trimEnd(), "YOUR ACTION?");
      await page.click("#help");
      await page.click("#help-close");
      assert.equal(await focusedId(page), "keyboard");
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      assert.ok(await page.isHidden("#hint"));
    });

    test("SAVE and LOAD say in words what happened; a huge stored item is a damaged saved game, every time", async (context) => {
      const page = await openGame(context, fileUrl("index.html"));
      await typeLines(page, ["LOAD", ""]);
      await waitForScreen(page, "waiting", (screen) => screen.rows.some((row) => row.startsWith("Error 53")));
      assert.match(await status(page), /no saved game.*Error 53/);
      await typeLines(page, ["SAVE", ""]);
      await waitForScreen(page, "waiting", atPrompt);
      assert.match(await status(page), /^Saved/);
      await typeLines(page, ["LOAD", ""]);
      await waitForScreen(page, "waiting", atPrompt);
      assert.match(await status(page), /loaded/);
      // Four megabytes in the storage: a saved game with a long tail.
      await page.evaluate(() => {
        const key = "vantaris/VANTADAT";
        localStorage.setItem(key, localStorage.getItem(key).replace(/^ *\d+/, " 99") + "0".repeat(4 << 20));
      });
      for (let time = 0; time < 2; time++) {
        await page.evaluate(() => { document.getElementById("status").textContent = ""; });
        await typeLines(page, ["LOAD", ""]);
        await waitForScreen(page, "waiting", (screen) => rowReads(23, "THE SAVED GAME IS DAMAGED.")(screen) && atPrompt(screen));
        assert.match(await status(page), /damaged/);
      }
    });

    // On a slow machine too (Chromium's CPU throttled twentyfold), where the
    // game's start-up takes longer than the slice after which a run of keys
    // yields to the browser.
    for (const slow of [false, true]) {
      const loads = slow ? 5 : 20;
      test(`no frame is laid out between the page's script and the first prompt, in ${loads} loads from the disk${slow ? " on a slow machine" : ""}`, async (context) => {
        // Every frame from the start of the document: one in which the page's
        // script has run but the game has not reached its first prompt is a
        // frame the player sees half made.
        await context.addInitScript(() => {
          window.halfFrames = 0;
          const look = () => {
            const screen = document.getElementById("screen");
            if (typeof VantarisPage !== "undefined" && screen && screen.dataset.state === "loading") window.halfFrames++;
            requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        });
        const page = await context.newPage();
        if (slow) await (await context.newCDPSession(page)).send("Emulation.setCPUThrottlingRate", { rate: 20 });
        for (let load = 0; load < loads; load++) {
          await page.goto(fileUrl("index.html"));
          await waitForScreen(page, "waiting", firstScreen);
          await page.evaluate(() => new Promise(requestAnimationFrame));
          assert.equal(await page.evaluate(() => window.halfFrames), 0, `a frame before the first prompt in load ${load + 1}`);
        }
      }, {}, slow ? ["cdp"] : []);
    }

    test("without Uint8Array.fromBase64 the module still loads", async (context) => {
      await context.addInitScript(() => { delete Uint8Array.fromBase64; });
      const page = await openGame(context, fileUrl("index.html"));
      assert.equal(await page.evaluate(() => typeof Uint8Array.fromBase64), "undefined");
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
    });
  });

  describe("offline, installable and accessible", { concurrency: atOnce(2) }, () => {
    test("after one visit over HTTP the page loads and plays with the network gone, and can be installed", async (context) => {
      // A server of its own, closed to take the network away.
      const own = await startServer();
      const page = await openGame(context, own.url("index.html"));
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done));
        }
      });
      await page.waitForSelector("link[rel=manifest]", { state: "attached" });
      const manifest = await page.evaluate(async () => (await fetch(document.querySelector("link[rel=manifest]").href)).json());
      assert.equal(manifest.display, "standalone");
      assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ["192x192", "512x512"]);
      // Chromium alone tells whether a page can be installed, over its
      // DevTools protocol.
      if (engine === "chromium") {
        const session = await context.newCDPSession(page);
        // A Playwright context is a private window, which no browser installs
        // from; that is the one error allowed.
        const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== "in-incognito"), []);
      }
      assert.ok((await page.getAttribute("meta[name=description]", "content")).length > 20);

      await own.close();
      await page.reload();
      await waitForScreen(page, "waiting", firstScreen);
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
    });

    test("a new build replaces the kept site: its worker's cache takes the old one's place", async (context) => {
      const page0 = readFileSync(`${site}/index.html`, "utf8");
      const worker0 = readFileSync(`${site}/sw.js`, "utf8");
      let next = false;
      const serve = (type, first, second) => (response) => {
        response.writeHead(200, { "content-type": type });
        response.end(next ? second : first);
      };
      const versions = await startServer({
        "/index.html": serve("text/html; charset=utf-8", page0, page0.replace("<title>Vantaris</title>", "<title>Vantaris, rebuilt</title>")),
        "/sw.js": serve("text/javascript", worker0, worker0.replace(/const CACHE = "([^"]*)"/, 'const CACHE = "$1-rebuilt"')),
      });
      try {
        const page = await openGame(context, versions.url("index.html"));
        const cacheNames = () => page.evaluate(async () => {
          await navigator.serviceWorker.ready;
          return caches.keys();
        });
        // Polls an asynchronous condition, which waitForFunction cannot.
        const until = async (condition) => {
          for (const deadline = Date.now() + 10000; !(await condition());) {
            assert.ok(Date.now() < deadline, "the site's cache did not change as expected");
            await new Promise((done) => setTimeout(done, 50));
          }
        };
        await until(async () => (await cacheNames()).length === 1 &&
          page.evaluate(() => Boolean(navigator.serviceWorker.controller)));
        const [first] = await cacheNames();
        next = true;
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await until(async () => (await cacheNames()).join() === `${first}-rebuilt`);
        await page.reload();
        await waitForScreen(page, "waiting");
        assert.equal(await page.title(), "Vantaris, rebuilt");
      } finally {
        await versions.close();
      }
    });

    for (const scheme of ["light", "dark"]) {
      test(`axe finds nothing in either view in the ${scheme} scheme; the tree has the log's lines, no grid, named controls`, async (context) => {
        const page = await openGame(context, fileUrl("index.html"));
        await typeLines(page, ["E"]);
        await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
        await page.addScriptTag({ content: axeSource });
        for (const view of ["screen", "text"]) {
          if (view === "text") await page.click("#view");
          const results = await page.evaluate(() => axe.run(document, { rules: { "color-contrast-enhanced": { enabled: true } } }));
          assert.deepEqual(results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`), [],
            `axe in the ${view} view`);
        }
        // The accessibility tree is read over Chromium's DevTools protocol.
        if (engine !== "chromium") return;
        const session = await context.newCDPSession(page);
        const { nodes } = await session.send("Accessibility.getFullAXTree");
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const log = nodes.find((node) => node.role?.value === "log");
        assert.ok(log, "no log in the accessibility tree");
        const textOf = (node) => node.name?.value || (node.childIds ?? []).map((id) => textOf(byId.get(id))).join("");
        const logText = (log.childIds ?? []).map((id) => byId.get(id)).filter((node) => !node.ignored).map(textOf);
        assert.ok(logText.includes("YOU ARE IN A SMALL BATHROOM"), `the log's lines: ${logText.join(" | ")}`);
        assert.ok(!logText.some((text) => /^-+$/.test(text)), "the dashed rule is read out");
        const shown = nodes.filter((node) => !node.ignored && node.role?.value === "StaticText").map((node) => node.name?.value);
        assert.equal(shown.filter((text) => text === "YOU ARE IN A SMALL BATHROOM").length, 1, "the grid's rows are read out too");
        for (const name of ["New game", "Download saved game", "Download transcript", "Capitals", "Text view", "How to play"]) {
          assert.ok(nodes.some((node) => node.role?.value === "button" && node.name?.value === name), `no button named ${name}`);
        }
        assert.ok(nodes.some((node) => node.role?.value === "textbox" && node.name?.value === "Your command"));
      }, { colorScheme: scheme });
    }
  });
});
