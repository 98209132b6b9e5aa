// Comfort around the game in the page: the automatic map (against the
// screens the game showed, at every wait of the winning game) and the touch
// bar of touch screens.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, it } from "node:test";
import {
  atOnce, cannotRun, fileUrl, launchBrowser, needs, pressShortcut, readScreen, repository, sharedBrowserAndServer, waitForScreen,
} from "./harness.mjs";

const shared = sharedBrowserAndServer();
const sessionLines = (name) => readFileSync(`${repository}/tests/e2e/sessions/${name}.in`, "utf8").split("\n").slice(0, -1);
const rowReads = (row, text) => (screen) => screen.rows[row - 1].trimEnd() === text;
const firstScreen = rowReads(1, "YOU ARE IN A DETENTION CELL");
const atPrompt = (screen) => screen.row === 24 && screen.column === 14;
const DIRECTIONS = ["NORTH", "SOUTH", "EAST", "WEST"];

// A test in a context of its own; any error in a page fails it.
function test(name, play, options = {}, named = []) {
  if (cannotRun(name, needs(options, named))) return;
  it(name, async () => {
    const context = await shared.browser.newContext(options);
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
    }
    assert.deepEqual(problems, [], "errors in the page's console");
  });
}

async function openGame(context) {
  const page = await context.newPage();
  await page.goto(fileUrl("index.html"));
  await waitForScreen(page, "waiting", firstScreen);
  return page;
}

// Types a line and waits for the game's next wait: the log has grown.
async function enter(page, line) {
  const before = await page.evaluate(() => document.getElementById("log").childElementCount);
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
  await page.waitForFunction((count) => ["waiting", "ended"].includes(document.getElementById("screen").dataset.state) &&
    document.getElementById("log").childElementCount > count, before);
  return readScreen(page);
}

const snapshot = (page) => page.evaluate(() => VantarisMap.snapshot());

// The room and the exits a location block on the screen shows.
function shownPlace(screen) {
  if (!screen.rows[0].startsWith("YOU ARE ")) return null;
  const exitsRow = screen.rows.find((row) => row.startsWith("YOU CAN GO ")).slice(0, 79);
  let exits = 0;
  DIRECTIONS.forEach((direction, bit) => {
    if (new RegExp(`\\b${direction}\\b`).test(exitsRow)) exits |= 1 << bit;
  });
  // The block fills its rows to column 79; column 80 keeps what was there.
  return { name: screen.rows[0].slice("YOU ARE ".length, 79).trimEnd(), exits };
}

// What the open panel draws: rooms and links of the SVG, and the list,
// which follows the drawing at the next frame.
const drawn = (page) => page.evaluate(async () => {
  await new Promise(requestAnimationFrame);
  const panel = document.getElementById("map-panel");
  return {
    rooms: [...panel.querySelectorAll("#map-svg .map-room")].map((box) => ({
      room: Number(box.dataset.room), here: box.classList.contains("map-here"),
      text: panel.querySelector(`.map-name[data-room="${box.dataset.room}"]`).textContent,
    })),
    links: [...panel.querySelectorAll("#map-svg line.map-link")].map((line) => `${line.dataset.from}>${line.dataset.to}`),
    open: [...panel.querySelectorAll("#map-svg line.map-open")].map((line) => `${line.dataset.room}:${line.dataset.direction}`),
    list: [...panel.querySelectorAll("#map-list > li")].map((item) => ({ room: Number(item.dataset.room), text: item.textContent })),
  };
});

describe("the map and the touch bar", { concurrency: atOnce(2) }, () => {
  test("over the whole winning game the map holds exactly the rooms met and the moves made, nothing unseen at any wait", async (context) => {
    const page = await openGame(context);
    const seen = new Map();  // room number to the place the screen showed
    const moves = new Set();
    let here = null;
    const check = async (screen, line) => {
      const map = await snapshot(page);
      const place = shownPlace(screen);
      if (place && screen.state === "waiting") {
        const room = map.rooms.find((entry) => entry.room === map.here);
        assert.equal(room.name, place.name, `after ${line}`);
        assert.equal(room.exits, place.exits, `the exits of ${place.name}`);
        // As last shown: a room's exits can change in the game.
        seen.set(map.here, place);
        if (here !== null && map.here !== here && !/^LOAD/.test(line)) moves.add(`${here}>${map.here}`);
        here = map.here;
      }
      for (const room of map.rooms) {
        assert.ok(seen.has(room.room), `the map shows ${room.name}, which was not seen yet (after ${line})`);
        assert.equal(room.name, seen.get(room.room).name);
      }
      assert.deepEqual(new Set(map.links.map((link) => `${link.from}>${link.to}`)), moves, `the links after ${line}`);
      assert.equal(new Set(map.rooms.map((room) => `${room.x},${room.y}`)).size, map.rooms.length, "two rooms on one spot");
    };
    await check(await readScreen(page), "the start");
    for (const line of sessionLines("winning_escape")) await check(await enter(page, line), line);
    assert.ok(seen.size > 30, `only ${seen.size} rooms met`);

    // From the click to the panel drawn and laid out.
    const opening = await page.evaluate(() => {
      const started = performance.now();
      document.getElementById("map").click();
      document.getElementById("map-drawing").getBoundingClientRect();
      return performance.now() - started;
    });
    process.stdout.write(`# the map panel opened in ${opening.toFixed(1)} ms after the whole winning game\n`);
    assert.ok(opening < 50, `the map took ${opening} ms to open`);
    const map = await snapshot(page);
    const shown = await drawn(page);
    assert.deepEqual(shown.rooms.map((room) => room.room).sort(), [...seen.keys()].sort());
    for (const room of shown.rooms) assert.equal(room.text.replace(/\s+/g, " ").trim(), seen.get(room.room).name.replace(/\s+/g, " "));
    assert.deepEqual(shown.rooms.filter((room) => room.here).map((room) => room.room), [map.here]);
    // Each move is a line, a way and its way back one line between them.
    for (const move of moves) {
      const [from, to] = move.split(">");
      assert.ok(shown.links.includes(move) || shown.links.includes(`${to}>${from}`), `no line for ${move}`);
    }
    // The list says the same as the SVG: every room, under its name, with
    // each listed exit; an exit taken says where it leads.
    assert.deepEqual(shown.list.map((item) => item.room).sort(), [...seen.keys()].sort());
    for (const item of shown.list) {
      const place = seen.get(item.room);
      assert.ok(item.text.startsWith(place.name), item.text);
      DIRECTIONS.forEach((direction, bit) => {
        assert.equal(item.text.includes(`${direction}: `), Boolean(place.exits & (1 << bit)), `${direction} in ${item.text}`);
      });
    }
    for (const link of map.links.filter((each) => each.direction >= 0)) {
      const item = shown.list.find((each) => each.room === link.from);
      assert.ok(item.text.includes(`${DIRECTIONS[link.direction]}: to ${seen.get(link.to).name}`), item.text);
    }
    for (const end of shown.open) {
      const [room, direction] = end.split(":");
      assert.ok(!map.links.some((link) => link.from === Number(room) && link.direction === DIRECTIONS.indexOf(direction)),
        `an exit taken is drawn open: ${end}`);
    }
  });

  test("a reload rebuilds the same map; LOAD places the player without a link; New game starts an empty map", async (context) => {
    const page = await openGame(context);
    for (const line of ["SAVE", "", "E", "W", "E"]) await enter(page, line);
    const before = await snapshot(page);
    await page.reload();
    await waitForScreen(page, "waiting", (screen) => atPrompt(screen) && rowReads(1, "YOU ARE IN A SMALL BATHROOM")(screen));
    assert.deepEqual(await snapshot(page), before);
    await page.click("#map");
    const panel = await drawn(page);
    assert.equal(panel.rooms.length, 2);
    await page.keyboard.press("Escape");
    assert.ok(await page.isHidden("#map-panel"));

    // Walk on, then LOAD the cell: no way is drawn from there back.
    await enter(page, "EXAM SINK");
    const moved = await snapshot(page);
    await enter(page, "LOAD");
    await enter(page, "");
    const loaded = await snapshot(page);
    assert.equal(loaded.rooms.find((room) => room.room === loaded.here).name, "IN A DETENTION CELL");
    assert.deepEqual(loaded.links, moved.links);

    await page.click("#new-game");
    await page.click("#new-game-confirm");
    await waitForScreen(page, "waiting", (screen) => firstScreen(screen) && atPrompt(screen));
    const fresh = await snapshot(page);
    assert.deepEqual(fresh.links, []);
    assert.deepEqual(fresh.rooms.map((room) => room.name), ["IN A DETENTION CELL"]);
  });

  // Keys pressed as a person presses them, in a browser window: they reach
  // the browser's own shortcuts too.
  it("Left pressed for real takes back a character; Alt+Left, the browser's Back, keeps the game page and its line", async () => {
    const browser = await launchBrowser({ windowed: true });
    try {
      const context = await browser.newContext();
      const page = await openGame(context);
      const address = await page.evaluate(() => location.href);
      await enter(page, "E");
      await page.keyboard.type("GEX");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? GEX"));
      await pressShortcut(page, "Left");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? GE"));
      await pressShortcut(page, "alt+Left");
      // Back would have left by now.
      await new Promise((done) => setTimeout(done, 1000));
      assert.equal(await page.evaluate(() => location.href), address);
      const screen = await waitForScreen(page, "waiting", rowReads(1, "YOU ARE IN A SMALL BATHROOM"));
      assert.equal(screen.rows[23].trimEnd(), "YOUR ACTION? GE");
      await context.close();
    } finally {
      await browser.close();
    }
  });

  // The controls on small screens: behind a Menu button that stays in view,
  // and in view themselves once it is pressed, with the game where it was.
  // Where the whole screen shows, they are as they were.
  const controlsSeen = (page) => page.evaluate(async () => {
    await new Promise(requestAnimationFrame);
    const uncovered = (element) => {
      const box = element.getBoundingClientRect();
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return box.width > 0 && box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight + 0.5 && box.right <= innerWidth + 0.5 &&
        (top === element || element.contains(top) || (top && top.closest("label") === element));
    };
    const controls = [...document.querySelectorAll("#controls > button, #controls > .file-control")];
    const screen = document.getElementById("screen");
    const cursorRow = document.body.dataset.view === "text" ? document.getElementById("log-line")
      : screen.children[Number(screen.dataset.cursorRow) - 1];
    const row = cursorRow.getBoundingClientRect();
    return {
      menu: uncovered(document.getElementById("menu")),
      controls: controls.map((element) => [element.id || element.textContent.trim(), uncovered(element)]),
      cursorRowInView: row.height > 0 && row.top >= 0 && row.bottom <= innerHeight + 0.5,
      scrolled: scrollY,
    };
  });
  const layouts = [
    { name: "a phone held sideways, 844x390", compact: true, options: { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true } },
    { name: "640x400 at 200%", compact: true, options: { viewport: { width: 320, height: 200 }, deviceScaleFactor: 2 } },
    { name: "1280x800", compact: false, options: { viewport: { width: 1280, height: 800 } } },
    { name: "640x384", compact: false, options: { viewport: { width: 640, height: 384 } } },
  ];
  for (const layout of layouts) {
    test(`the controls at ${layout.name}: ${layout.compact ? "a Menu button in view reveals them all in view" : "as they are, each shown"}`, async (context) => {
      const page = await openGame(context);
      await enter(page, "E");
      const before = await controlsSeen(page);
      assert.ok(before.cursorRowInView, "the cursor's row is out of view");
      if (!layout.compact) {
        assert.ok(await page.isHidden("#menu"));
        for (const id of ["#new-game", "#save-download", "#transcript-download", "#caps-lock", "#view", "#help", "#map"]) {
          assert.ok(await page.isVisible(id), `${id} is not shown`);
        }
        return;
      }
      assert.ok(before.menu, "the Menu button is out of view or covered");
      assert.equal(await page.getAttribute("#menu", "aria-expanded"), "false");
      await page.click("#menu");
      assert.equal(await page.getAttribute("#menu", "aria-expanded"), "true");
      const open = await controlsSeen(page);
      assert.deepEqual(open.controls.filter(([, seen]) => !seen), [], "controls out of view or covered");
      assert.equal(open.scrolled, before.scrolled, "opening the menu scrolled the game");
      await page.click("#help");
      assert.ok(await page.isVisible("#help-panel"));
      assert.equal(await page.getAttribute("#menu", "aria-expanded"), "false");
    }, layout.options);
  }

  test("without a touch screen the touch bar is hidden", async (context) => {
    const page = await openGame(context);
    assert.ok(await page.isHidden("#touch-bar"));
  });

  for (const size of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    test(`on a touch screen of ${size.width}x${size.height} the touch bar's buttons are in view, named, and play their commands`, async (context) => {
      const page = await openGame(context);
      const buttons = await page.evaluate(() => [...document.querySelectorAll("#touch-bar button")].map((button) => {
        const box = button.getBoundingClientRect();
        const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return {
          name: button.getAttribute("aria-label"), inView: box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth,
          uncovered: top === button || button.contains(top),
        };
      }));
      assert.deepEqual(buttons.map((button) => button.name), ["North", "South", "East", "West", "Inventory", "Previous command"]);
      assert.ok(buttons.every((button) => button.inView && button.uncovered), JSON.stringify(buttons));

      // Each move plays at once over a half-typed line, and the textbox
      // does not take the focus (no on-screen keyboard).
      await page.evaluate(() => document.activeElement.blur());
      const tap = async (name) => page.tap(`#touch-bar button[aria-label="${name}"]`);
      await page.keyboard.insertText("GET");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? GET"));
      await tap("East");
      await waitForScreen(page, "waiting", (screen) => rowReads(1, "YOU ARE IN A SMALL BATHROOM")(screen) && atPrompt(screen));
      assert.notEqual(await page.evaluate(() => document.activeElement.id), "keyboard");
      for (const [name, line] of [["West", "W"], ["North", "N"], ["South", "S"], ["Inventory", "I"]]) {
        await tap(name);
        await page.waitForFunction((text) => [...document.getElementById("log").children].some((row) => row.textContent === text),
          `YOUR ACTION? ${line}`);
      }
      await waitForScreen(page, "waiting", (screen) => rowReads(1, "YOU ARE IN A DETENTION CELL")(screen) && atPrompt(screen));
      // The previous command comes onto the line, replacing what is there,
      // and waits there unplayed.
      await page.keyboard.insertText("EX");
      const lines = await page.evaluate(() => document.getElementById("log").childElementCount);
      await tap("Previous command");
      await waitForScreen(page, "waiting", rowReads(24, "YOUR ACTION? I"));
      assert.equal(await page.evaluate(() => document.getElementById("log").childElementCount), lines);
    }, { viewport: size, isMobile: true, hasTouch: true });
  }
});
