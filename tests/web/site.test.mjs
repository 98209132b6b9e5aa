// The browser edition in headless Chromium, opened from the disk and from a
// local web server: the page's screen against the terminal edition's screens
// for the same keys, saved games, controls, focus and bad input.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, it } from "node:test";
import {
  atOnce, cannotRun, engine, fileUrl, fixture, needs, readScreen, repository, sharedBrowserAndServer, site, startServer, waitForScreen,
} from "./harness.mjs";

const blank = " ".repeat(80);

// A screen file: 25 rows with trailing blanks cut, as tmux captures them, and
// for the screens of this folder a last line "row,column" with the cursor.
function expectedScreen(path, cursor) {
  const lines = readFileSync(`${repository}/${path}`, "utf8").split("\n");
  const rows = lines.slice(0, 25);
  if (!cursor) cursor = lines[25].split(",").map(Number);
  return { rows, row: cursor[0], column: cursor[1] };
}
const terminalScreen = (name, row, column) => expectedScreen(`tests/terminal/screens/${name}.screen`, [row, column]);
const webScreen = (name) => expectedScreen(`tests/web/screens/${name}.screen`);

function shows(expected) {
  return (screen) => screen.row === expected.row && screen.column === expected.column &&
    screen.rows.length === 25 && screen.rows.every((row, i) => row.length === 80 && row.trimEnd() === expected.rows[i]);
}
const rowReads = (row, text) => (screen) => screen.rows[row - 1].trimEnd() === text;
const showsLine = (text) => (screen) => screen.rows.some((row) => row.trimEnd() === text);

async function typeLines(page, lines) {
  for (const line of lines) {
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
}
const inputLines = (name) => readFileSync(`${repository}/tests/e2e/sessions/${name}.in`, "utf8").split("\n").slice(0, -1);

// Every line the live region was given, in order, as one text; every state
// the screen went through; and how many times each row was written.
const announced = (page) => page.evaluate(() => window.announcedLines.join(""));
function recordPage() {
  window.announcedLines = [];
  window.states = [];
  window.rowWrites = new Array(25).fill(0);
  new MutationObserver((records) => {
    for (const record of records) {
      const target = record.target;
      if (target.id === "log") {
        for (const node of record.addedNodes) window.announcedLines.push(node.textContent + "\n");
      } else if (target.id === "screen" && record.attributeName === "data-state") {
        window.states.push(target.dataset.state);
      } else if (target.parentElement && target.parentElement.id === "screen" && record.type === "childList") {
        window.rowWrites[[...target.parentElement.children].indexOf(target)]++;
      }
    }
  }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ["data-state"] });
}
// The rows (counted from 1) written since the last call.
const rowsWritten = (page) => page.evaluate(() => {
  const rows = window.rowWrites.flatMap((count, row) => (count ? [row + 1] : []));
  window.rowWrites.fill(0);
  return rows;
});

// Makes the page's storage fail as a full or a refusing browser's does.
function storageFault(page, fault) {
  return page.evaluate((kind) => {
    if (!window.realStorage) {
      window.realStorage = { get: Storage.prototype.getItem, set: Storage.prototype.setItem };
      const failing = (real, reading) => function (...args) {
        if (window.fault === "refused") throw new DOMException("refused", "SecurityError");
        if (window.fault === "full" && !reading) throw new DOMException("full", "QuotaExceededError");
        return real.apply(this, args);
      };
      Storage.prototype.getItem = failing(window.realStorage.get, true);
      Storage.prototype.setItem = failing(window.realStorage.set, false);
    }
    window.fault = kind;
  }, fault);
}

const savedGame = () => fixture("tests/e2e/sessions/save_and_load.saved");
const status = (page) => page.textContent("#status");
const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

async function openSavedGame(page, name, buffer) {
  await page.setInputFiles("#save-open", { name, mimeType: "application/octet-stream", buffer });
  await page.waitForFunction(() => document.getElementById("screen").dataset.state === "waiting");
}

const shared = sharedBrowserAndServer();

const origins = [
  { name: "a file:// address", url: () => fileUrl("index.html") },
  { name: "a web server on 127.0.0.1", url: () => shared.server.url("index.html"), http: true },
];

// Each test plays in a browser context of its own (its own storage), so the
// tests of both origins run side by side.
describe("the browser edition", { concurrency: atOnce(true) }, () => {
for (const origin of origins) {
  describe(`opened from ${origin.name}`, { concurrency: atOnce(8) }, () => {
    // A test given a fresh page; it fails, too, on any error in the page.
    // An engine whose driver cannot express what it needs leaves it out, and
    // says so.
    const test = (name, play, options = {}, named = []) => cannotRun(name, needs(options, named)) || it(name, async () => {
      const context = await shared.browser.newContext({ acceptDownloads: true, ...options });
      await context.addInitScript(recordPage);
      const page = await context.newPage();
      const problems = [];
      page.on("console", (message) => {
        if (message.type() === "error") problems.push(`console: ${message.text()} (${message.location().url})`);
      });
      page.on("requestfailed", (request) => problems.push(`request failed: ${request.url()}`));
      page.on("response", (response) => {
        if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
      });
      page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
      try {
        await play(page);
      } finally {
        await context.close();
      }
      assert.deepEqual(problems, [], "errors in the page's console");
    });

    const load = async (page) => {
      await page.goto(origin.url());
      return waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
    };

    test("the first turns and QUIT show the terminal edition's screens; other keys are ignored", async (page) => {
      await load(page);
      assert.equal(await focusedId(page), "keyboard");
      await rowsWritten(page);
      await page.keyboard.type("QQ");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? QQ"));
      assert.deepEqual(await rowsWritten(page), [24], "rows that did not change were written");
      await page.keyboard.press("Escape");
      await waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
      await page.keyboard.type("EXY");
      await page.keyboard.press("Backspace");
      await page.keyboard.press("ArrowLeft");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? E"));
      await page.keyboard.press("Enter");
      await waitForScreen(page, "waiting", shows(terminalScreen("bathroom", 24, 14)));
      for (const key of ["F2", "ArrowRight", "Home", "Delete", "Control+B", "Alt+X"]) await page.keyboard.press(key);
      // WebKitWebDriver types a tab as a key "\t", not "Tab", which moves the
      // focus on as a real Tab would; there the tab is left out.
      await page.keyboard.type(engine === "webkit" ? "é€" : "é€\t");
      await typeLines(page, ["I"]);
      await waitForScreen(page, "waiting", shows(terminalScreen("inventory", 24, 14)));
      await typeLines(page, ["QUIT", "Y"]);
      await waitForScreen(page, "ended", shows(terminalScreen("quit", 24, 1)));
    });

    test("the winning game typed key by key ends on the winning screen; the live region hears the plain transcript", async (page) => {
      await load(page);
      const lines = inputLines("winning_escape");
      await typeLines(page, lines.slice(0, 179));
      await waitForScreen(page, "waiting", shows(webScreen("wrapped_list")));
      await typeLines(page, lines.slice(179));
      await waitForScreen(page, "ended", shows(webScreen("winning")));
      assert.equal(await announced(page), fixture("tests/e2e/sessions/winning_escape.out").toString());
    });

    test("a plain-mode session typed into the page gives plain mode's transcript", async (page) => {
      await load(page);
      await page.click("#caps-lock");
      await typeLines(page, inputLines("first_steps"));
      await waitForScreen(page, "ended");
      assert.equal(await announced(page), fixture("tests/e2e/sessions/first_steps.out").toString());
    });

    test("an opened saved game is loaded; the elevator asks inside the turn and takes its answer at row 8", async (page) => {
      await load(page);
      await openSavedGame(page, "VANTADAT", fixture("tests/terminal/elevator.saved"));
      assert.match(await status(page), /now the saved game/);
      assert.deepEqual(await page.evaluate(() => window.states.slice(-2)), ["reading", "waiting"]);
      assert.equal(await focusedId(page), "keyboard");
      await typeLines(page, ["LOAD", ""]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN AN ELEVATOR"));
      await typeLines(page, ["TURN HAND"]);
      await waitForScreen(page, "waiting", shows(terminalScreen("elevator_question", 8, 3)));
      await page.keyboard.type("REPAIR");
      await waitForScreen(page, "waiting", rowReads(8, "? REPAIR"));
      await page.keyboard.press("Enter");
      await waitForScreen(page, "waiting", shows(terminalScreen("elevator_answered", 24, 14)));
    });

    test("SAVE writes the native saved game, which a reload keeps and LOAD brings back", async (page) => {
      await load(page);
      await page.click("#save-download");
      assert.match(await status(page), /no saved game/i);
      await typeLines(page, inputLines("save_and_load"));
      await waitForScreen(page, "ended");
      assert.equal(await announced(page), fixture("tests/e2e/sessions/save_and_load.out").toString());

      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-download")]);
      assert.equal(download.suggestedFilename(), "VANTADAT");
      assert.deepEqual(readFileSync(await download.path()), savedGame());
      assert.equal(await focusedId(page), "keyboard");

      await page.reload();
      await waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
      await typeLines(page, ["LOAD", ""]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
    });

    test("an opened file that is no saved game is reported by LOAD, and play goes on", async (page) => {
      await load(page);
      const outOfRange = Buffer.from(savedGame().toString("latin1").replace(/^ 2 /, " 99 "), "latin1");
      const cases = [
        { name: "VANTADAT", bytes: outOfRange, says: "THE SAVED GAME IS DAMAGED." },
        { name: "notes.txt", bytes: Buffer.from("not a saved game\n"), says: "Error 62  at pgm-ctr: 3" },
        { name: "picture.png", bytes: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 0xff, 13, 10, 26]), says: "Error 62  at pgm-ctr: 3" },
        { name: "VANTADAT", bytes: Buffer.alloc(0), says: "Error 62  at pgm-ctr: 3" },
      ];
      for (const { name, bytes, says } of cases) {
        await openSavedGame(page, name, bytes);
        await page.click("#new-game");
        if (await page.isVisible("#new-game-confirm")) await page.click("#new-game-confirm");
        await waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
        await typeLines(page, ["LOAD", ""]);
        await waitForScreen(page, "waiting", (screen) => rowReads(23, says)(screen) && rowReads(24, "YOUR ACTION?")(screen));
      }
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      await openSavedGame(page, "huge.bin", Buffer.alloc(2 << 20, 48));
      assert.match(await status(page), /too large/);
    });

    test("storage full or refused gives the game's errors 61 and 75; a failed SAVE keeps the old saved game", async (page) => {
      await load(page);
      await typeLines(page, ["E", "SAVE", ""]);
      await storageFault(page, "full");
      await typeLines(page, ["W", "SAVE", ""]);
      await waitForScreen(page, "waiting", showsLine("Error 61  at pgm-ctr: 4"));
      await openSavedGame(page, "VANTADAT", fixture("tests/terminal/elevator.saved"));
      assert.match(await status(page), /storage is full/);

      await storageFault(page, "refused");
      await typeLines(page, ["LOAD", ""]);
      await waitForScreen(page, "waiting", showsLine("Error 75  at pgm-ctr: 1"));
      await typeLines(page, ["SAVE", ""]);
      await waitForScreen(page, "waiting", showsLine("Error 75  at pgm-ctr: 4"));
      await page.click("#save-download");
      assert.match(await status(page), /does not let/);

      await storageFault(page, null);
      await typeLines(page, ["LOAD", ""]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save-download")]);
      assert.deepEqual(readFileSync(await download.path()), savedGame());
    });

    test("New game starts again at once, in the middle of a game and after its end", async (page) => {
      await load(page);
      await typeLines(page, ["E"]);
      await page.keyboard.type("GET");
      await page.click("#new-game");
      await page.click("#new-game-confirm");
      await waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
      assert.equal(await focusedId(page), "keyboard");
      await typeLines(page, ["QUIT", "Y"]);
      await waitForScreen(page, "ended");
      await page.click("#new-game");
      await waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
      await typeLines(page, ["E"]);
      await waitForScreen(page, "waiting", shows(terminalScreen("bathroom", 24, 14)));
    });

    test("Tab reaches the controls, keys on them stay theirs, a click on the screen gives the game the keys back", async (page) => {
      await load(page);
      await page.keyboard.press("Tab");
      assert.equal(await focusedId(page), "new-game");
      await page.keyboard.type("E");
      await page.click("#screen");
      assert.equal(await focusedId(page), "keyboard");
      await page.keyboard.type("I");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? I"));
      // Enter on the focused button presses it and hands the keys back.
      await page.keyboard.press("Tab");
      assert.equal(await focusedId(page), "new-game");
      await page.keyboard.press("Enter");
      await page.waitForSelector("#new-game-ask:not([hidden])");
      await page.click("#new-game-confirm");
      await waitForScreen(page, "waiting", shows(terminalScreen("first", 24, 14)));
      assert.equal(await focusedId(page), "keyboard");
    }, {}, ["tabAfterTyping"]);

    test("on a phone a tap on the screen brings the keyboard, whose input reaches the game", async (page) => {
      await load(page);
      await page.click("#caps-lock");
      await page.evaluate(() => document.activeElement.blur());
      await page.tap("#screen");
      assert.equal(await focusedId(page), "keyboard");
      await page.keyboard.insertText("e");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? e"));
      const width = await page.evaluate(() => document.getElementById("terminal").getBoundingClientRect().width);
      assert.ok(width <= 390, `the screen is ${width} pixels wide on a phone 390 wide`);
    }, { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });

    test("pasted text is typed key by key, a megabyte of it too", async (page) => {
      await load(page);
      const paste = (text) => page.evaluate((pasted) => {
        const data = new DataTransfer();
        data.setData("text/plain", pasted);
        document.getElementById("keyboard").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
      }, text);
      await paste("E\r\nI\n");
      await waitForScreen(page, "waiting", shows(terminalScreen("inventory", 24, 14)));

      await paste("LOOK AT THE STARS, ".repeat(55189));
      // The page keeps answering while the paste is typed, then the line
      // holds the first 255 characters.
      const started = Date.now();
      await page.evaluate(() => new Promise(requestAnimationFrame));
      assert.ok(Date.now() - started < 1000, "the page froze while the paste was typed");
      await waitForScreen(page, "waiting", (screen) => screen.rows[20].startsWith("YOUR ACTION? LOOK AT THE STARS,") &&
        screen.row === 24 && screen.column === 29, 20000);
      // Esc takes the line back over its rows to the prompt.
      await page.keyboard.press("Escape");
      await waitForScreen(page, "waiting", (screen) => screen.row === 21 && screen.column === 14 &&
        rowReads(21, "YOUR ACTION?")(screen) && screen.rows.slice(21).every((row) => row === blank));
    }, {}, ["syntheticPaste"]);

    test("held keys and a tiny window break nothing", async (page) => {
      await load(page);
      await typeLines(page, ["E", "I"]);
      await waitForScreen(page, "waiting", shows(terminalScreen("inventory", 24, 14)));
      // A full line taken back: the prompt then starts its row.
      await page.keyboard.type("LOOK AT THE STARS, ".repeat(14));
      await waitForScreen(page, "waiting", (screen) => screen.row === 24 && screen.column === 29);
      await page.keyboard.press("Escape");
      await waitForScreen(page, "waiting", (screen) => screen.row === 21 && screen.column === 14);
      for (let i = 0; i < 100; i++) await page.keyboard.down("X");
      await page.keyboard.up("X");
      await waitForScreen(page, "waiting", (screen) => rowReads(21, "YOUR ACTION? " + "X".repeat(67))(screen) &&
        rowReads(22, "X".repeat(33))(screen));
      await page.keyboard.press("Escape");

      await page.setViewportSize({ width: 120, height: 90 });
      await typeLines(page, ["W"]);
      await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A DETENTION CELL"));
      await page.setViewportSize({ width: 1000, height: 700 });
      const fits = await page.evaluate(() => document.getElementById("terminal").getBoundingClientRect().right <= window.innerWidth);
      assert.ok(fits, "the screen does not fit the window again");
    }, {}, ["heldKeys"]);

    if (origin.http) {
      // Over a slow network the page shows while its script, which holds
      // the game's module, is still on its way.
      test("keys typed while the game loads reach it", async (page) => {
        const html = readFileSync(`${site}/index.html`, "utf8");
        const moduleStart = html.lastIndexOf("<script>");
        let release;
        const held = new Promise((done) => { release = done; });
        const slow = await startServer({
          "/slow.html": async (response) => {
            response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
            response.write(html.slice(0, moduleStart));
            await held;
            response.end(html.slice(moduleStart));
          },
        });
        try {
          await page.goto(slow.url("slow.html"), { waitUntil: "commit" });
          await page.waitForFunction(() => document.activeElement && document.activeElement.id === "keyboard");
          assert.equal((await readScreen(page)).state, "loading");
          await typeLines(page, ["E"]);
          release();
          await waitForScreen(page, "waiting", shows(terminalScreen("bathroom", 24, 14)));
        } finally {
          release();
          // Leaves the page first, so that nothing it still fetches finds the server gone.
          await page.goto("about:blank");
          await slow.close();
        }
      }, {}, ["partialLoad"]);
    }
  });
}
});
