// The page around the game: the screen's rows, the text view and its log,
// the keyboard, the saved game and the game in progress in the browser's
// storage, and the controls. The game's module (vantaris.js) calls the
// functions of VantarisPage; everything it draws goes through them.
"use strict";

const VantarisPage = (() => {
  const VERSION = "@VANTARIS_VERSION@";
  // Written in from the game's headers when the site is built.
  const GAME = { /* @PAGE_CONSTANTS@ */ };
  const ROWS = GAME.kScreenRows, COLUMNS = GAME.kScreenColumns;
  const ENTER = GAME.kEnter, BACKSPACE = GAME.kBackspace, ESCAPE = GAME.kEscape, LEFT_ARROW = GAME.kLeftArrow;
  // What takeKey() answers besides a key.
  const NO_KEY = GAME.kNoKey, NEW_GAME = GAME.kNewGame;
  // File statuses, as the game reads them.
  const STORED = GAME.kStored, MISSING = GAME.kMissing, FULL = GAME.kFull, REFUSED = GAME.kRefused;
  // Up and Down in the key queue: they go through the command history and
  // never reach the game.
  const HISTORY_BACK = "back", HISTORY_FORWARD = "forward";
  // The game's files are "vantaris/NAME"; the page's own items have names
  // no file can have.
  const STORAGE_PREFIX = "vantaris/";
  const RESUME = "vantaris-page:game";
  const CAPITALS_CHOICE = "vantaris-page:capitals";
  const VIEW_CHOICE = "vantaris-page:view";
  const RESUME_FORMAT = 2;
  // What a kept record can hold at most: far beyond any game played, and
  // within what a browser's storage takes.
  const LARGEST_KEPT_KEYS = 1 << 21;
  const LARGEST_KEPT_FILES = 1 << 14;
  // A LOAD reads at most this much of a stored file.
  const LARGEST_KEPT_FILE = GAME.kReadLimit;
  const LARGEST_KEPT_STATE = 4096;
  const LARGEST_ID = 64;
  // The commands the history holds.
  const HISTORY_LENGTH = 200;
  // A saved game is under 2 KB; a file far beyond that is not one.
  const LARGEST_OPENED_FILE = 1 << 20;
  // Keys queued beyond this are dropped (a paste of several megabytes).
  const LARGEST_QUEUE = 1 << 22;
  // The log keeps this many lines in the page; the transcript keeps all.
  const LOG_LINES = 2000;
  // Where the 80x25 screen does not fit at 12 CSS pixels a character (the
  // size page.css gives it there), the text view is shown unless the player
  // chose the screen.
  const SMALL_WINDOW = window.matchMedia("(max-width: 603px), (max-height: 389px)");

  const byId = (id) => document.getElementById(id);
  const terminal = byId("terminal");
  const screen = byId("screen");
  const keyboard = byId("keyboard");
  const log = byId("log");
  const logLine = byId("log-line");
  const status = byId("status");
  const hint = byId("hint");
  const controls = byId("controls");
  const ask = byId("new-game-ask");
  const help = byId("help-panel");
  const capitalsButton = byId("caps-lock");
  const viewButton = byId("view");

  const rows = [];
  for (let row = 0; row < ROWS; row++) {
    const element = document.createElement("div");
    element.textContent = " ".repeat(COLUMNS);
    rows.push(element);
  }
  screen.replaceChildren(...rows);

  function say(message) {
    status.textContent = message;
  }

  // Storage that the browser may refuse (a private window, a blocked site).
  function store(area, name, value) {
    try {
      window[area].setItem(name, value);
      return true;
    } catch (error) {
      return false;
    }
  }
  function fetchItem(area, name) {
    try {
      return window[area].getItem(name);
    } catch (error) {
      return null;
    }
  }
  function dropItem(area, name) {
    try {
      window[area].removeItem(name);
    } catch (error) {
      // nothing kept, nothing to drop
    }
  }

  // --- The game in progress ---------------------------------------------------
  //
  // A game is kept as the keys that changed its lines since it started (and
  // the state it started from, when it went on from another version's), what
  // each of its SAVEs and LOADs got from the storage, its commands for the
  // history, and the game's state at the last command as the saved game holds
  // it. To resume, the same version plays the keys again, undrawn, with each
  // SAVE and LOAD given its recorded answer, never today's storage; another
  // version starts from the state, which every version reads alike. It is
  // kept at each command prompt, in this tab's session storage (a reload
  // resumes this tab's own game) and in the local storage (a new tab or a
  // reopened browser resumes the game that waited last). Each load of the
  // page has an identity of its own, and drops only a record it wrote.

  const loadId = Date.now().toString(36) + Math.random().toString(36).slice(2);
  let gameKeys = [];
  let gameFiles = [];
  let checkpoint = null;
  let saved = null;
  let replayKeys = [];
  let replayIndex = 0;
  let replayFiles = [];
  let replayFileIndex = 0;
  // How the game in progress comes back: null, "replay" or "state"; or
  // "damaged" once the replay found the record disagree with itself.
  let restoring = null;
  // The state this game started from, as text; null for a game from the start.
  let gameStart = null;
  let startFrom = null;
  let keptHistory = null;
  // The text of a record found damaged, to drop it where it is still found.
  let damagedRecord = null;
  let resumedRecord = null;
  let keepingFailed = false;
  // The line being typed, in the module's memory as it last told the page.
  let lineMemory = null, lineAt = 0, lineLength = 0;
  let atCommand = false;
  // The commands entered, and where Up and Down have gone among them: null
  // when not going through them, or the index of the one on the line.
  let history = [];
  let historyAt = null;
  let halfTyped = "";
  let recalled = [];

  const replaying = () => replayIndex < replayKeys.length;
  const latin1Text = /^[\x00-\xff]*$/;
  const keySet = /^[\x20-\x7e\r\b\x1b\u0104]*$/;
  const commandText = /^[\x20-\x7e]+$/;
  const isString = (value, limit) => typeof value === "string" && value.length <= limit;
  const hasOnly = (entry, names) => Object.keys(entry).every((name) => names.includes(name));

  // Whether a files entry is one the page writes: a LOAD's read with its
  // bytes or its failure, or a SAVE's result.
  function soundFile(entry) {
    if (!entry || typeof entry !== "object" || Array.isArray(entry)) return false;
    if ("write" in entry) return hasOnly(entry, ["write"]) && [STORED, FULL, REFUSED].includes(entry.write);
    if (entry.read === STORED) {
      return hasOnly(entry, ["read", "bytes"]) && isString(entry.bytes, LARGEST_KEPT_FILE) && latin1Text.test(entry.bytes);
    }
    return hasOnly(entry, ["read"]) && [MISSING, REFUSED].includes(entry.read);
  }

  // The record kept in `area`: null when there is none; otherwise the record,
  // or { damaged } for one that fails a check, or { older } for one that an
  // earlier version kept without the game's state, each with its text.
  function readRecord(area) {
    const text = fetchItem(area, RESUME);
    if (text === null) return null;
    let record;
    try {
      record = JSON.parse(text);
    } catch (error) {
      return { damaged: true, text };
    }
    if (!record || typeof record !== "object") return { damaged: true, text };
    if (record.format === 1 && isString(record.version, LARGEST_ID) && record.version !== VERSION) return { older: true, text };
    const sound = record.format === RESUME_FORMAT && isString(record.version, LARGEST_ID) &&
      isString(record.writer, LARGEST_ID) && isString(record.keys, LARGEST_KEPT_KEYS) && keySet.test(record.keys) &&
      Array.isArray(record.files) && record.files.length <= LARGEST_KEPT_FILES && record.files.every(soundFile) &&
      isString(record.state, LARGEST_KEPT_STATE) && record.state.length > 0 && latin1Text.test(record.state) &&
      (record.start === null || (isString(record.start, LARGEST_KEPT_STATE) && latin1Text.test(record.start))) &&
      Array.isArray(record.history) && record.history.length <= HISTORY_LENGTH &&
      record.history.every((line) => isString(line, GAME.kLineLimit) && commandText.test(line));
    if (!sound) return { damaged: true, text };
    record.text = text;
    return record;
  }

  // The first `count` keys as a string, a character a key, built in chunks
  // (a long game has more keys than a call can take arguments).
  function keysText(keys, count) {
    let text = "";
    for (let i = 0; i < count; i += 8192) {
      text += String.fromCharCode.apply(null, keys.slice(i, Math.min(count, i + 8192)));
    }
    return text;
  }

  function keepGame() {
    if (!checkpoint || (saved && saved.keys === checkpoint.keys && saved.files === checkpoint.files)) return;
    const record = JSON.stringify({
      format: RESUME_FORMAT,
      version: VERSION,
      writer: loadId,
      keys: keysText(gameKeys, checkpoint.keys),
      files: gameFiles.slice(0, checkpoint.files),
      start: gameStart,
      state: checkpoint.state,
      history: checkpoint.history,
    });
    const keptHere = store("sessionStorage", RESUME, record);
    const keptForAll = store("localStorage", RESUME, record);
    if (keptHere && keptForAll) {
      saved = checkpoint;
      keepingFailed = false;
    } else if (!keepingFailed) {
      keepingFailed = true;
      say("This browser's storage is full or refuses the page, so the game in progress is no longer kept: " +
        "a reload would not bring back what you play now. The game goes on; SAVE may fail with Error 61, " +
        "and Download saved game still gives the last saved game.");
    }
  }

  // Drops this tab's record, and the local one if this load wrote it or it
  // is the damaged one.
  function forgetGame() {
    dropItem("sessionStorage", RESUME);
    const last = readRecord("localStorage");
    if (last && (last.writer === loadId || (damagedRecord !== null && last.text === damagedRecord))) {
      dropItem("localStorage", RESUME);
    }
    damagedRecord = null;
    checkpoint = null;
    saved = null;
  }

  const DAMAGED = "The game in progress kept in this browser was damaged and could not be resumed; " +
    "a new game has started. The saved game was not touched.";

  function resumeKeptGame() {
    let record = readRecord("sessionStorage");
    // A reload of this tab takes its record over; a copy of the tab, or a new
    // one, leaves it to the tab that wrote it until it moves on itself.
    const ownRecord = record !== null && performance.getEntriesByType("navigation")[0]?.type === "reload";
    if (record === null) record = readRecord("localStorage");
    if (record === null) return;
    if (record.damaged || record.older) {
      damagedRecord = record.text;
      forgetGame();
      say(record.older
        ? "The game in progress was kept by an earlier version of Vantaris, which kept too little to resume it; a new game has started."
        : DAMAGED);
      return;
    }
    if (record.version === VERSION) {
      replayKeys = Array.from(record.keys, (ch) => ch.charCodeAt(0));
      replayFiles = record.files;
      gameStart = record.start;
      if (replayKeys.length > 0) restoring = "replay";
    } else {
      gameStart = record.state;
      keptHistory = record.history;
      restoring = "state";
    }
    if (gameStart !== null) startFrom = Uint8Array.from(gameStart, (ch) => ch.charCodeAt(0));
    if (!ownRecord) saved = { keys: replayKeys.length, files: replayFiles.length };
    resumedRecord = record.text;
    if (restoring) log.setAttribute("aria-live", "off");
  }

  // The kept game disagrees with itself (a SAVE or LOAD with no answer
  // recorded, or answers left over): the replay stops and a new game starts.
  function replayDamaged() {
    damagedRecord = resumedRecord;
    restoring = "damaged";
    replayKeys = [];
    replayIndex = 0;
    newGameAsked = true;
    restartMessage = DAMAGED;
    wake();
  }

  function startOver() {
    forgetGame();
    gameKeys = [];
    gameFiles = [];
    replayKeys = [];
    replayIndex = 0;
    replayFiles = [];
    replayFileIndex = 0;
    restoring = null;
    gameStart = null;
    startFrom = null;
    keptHistory = null;
    history = [];
    historyAt = null;
    recalled = [];
    log.removeAttribute("aria-live");
    lineLength = 0;
    lines = [];
    log.replaceChildren();
    logLine.textContent = "";
    hint.hidden = false;
    VantarisMap.clear();
    lastCommand = null;
    if (restartMessage) say(restartMessage);
    restartMessage = null;
  }

  // The line the game's editor holds now.
  function typedLine() {
    return lineLength === 0 ? "" : latin1(lineMemory.subarray(lineAt, lineAt + lineLength));
  }

  // Up and Down at a command: the page types the command for the game, as
  // Esc and its characters as the game took them.
  function goThroughHistory(step) {
    if (!atCommand) return;
    if (step === HISTORY_BACK) {
      if (historyAt === null) {
        if (history.length === 0) return;
        halfTyped = typedLine();
        historyAt = history.length;
      }
      if (historyAt === 0) return;
      historyAt--;
      recall(history[historyAt]);
    } else if (historyAt !== null) {
      historyAt++;
      if (historyAt === history.length) {
        historyAt = null;
        recall(halfTyped);
      } else {
        recall(history[historyAt]);
      }
    }
  }
  function recall(line) {
    recalled = [ESCAPE, ...Array.from(line, (ch) => ch.charCodeAt(0))];
  }

  // --- Keys ---------------------------------------------------------------

  let queue = [];
  let head = 0;
  let newGameAsked = false;
  let restartMessage = null;
  let wakeGame = null;
  let capitals = fetchItem("localStorage", CAPITALS_CHOICE) !== "off";
  let toldOfCapitals = false;

  function wake() {
    if (wakeGame) {
      const resolve = wakeGame;
      wakeGame = null;
      resolve();
    }
  }

  function typeKey(code) {
    if (queue.length - head >= LARGEST_QUEUE) return false;
    if (typeof code === "number" && code >= 97 && code <= 122) {
      if (capitals) {
        code -= 32;
      } else if (!toldOfCapitals) {
        toldOfCapitals = true;
        say("The game reads capitals: press Capitals to have every letter typed as a capital.");
      }
    }
    queue.push(code);
    wake();
    return true;
  }

  // Text typed key by key: a line break (CR, LF or CR LF) is Enter, the
  // characters the game knows are themselves, anything else is left out.
  // Characters past a line's limit are left out too: the game's editor
  // would refuse each of them, and a long line pasted would keep the game
  // busy refusing them.
  function typeText(text) {
    let inLine = 0;
    for (let i = 0; i < text.length; i++) {
      const code = text.charCodeAt(i);
      let key = null;
      if (code === 13) {
        key = ENTER;
        if (text.charCodeAt(i + 1) === 10) i++;
      } else if (code === 10) {
        key = ENTER;
      } else if (code >= 32 && code <= 126 && inLine < GAME.kLineLimit) {
        key = code;
      }
      inLine = key === ENTER ? 0 : inLine + (key === null ? 0 : 1);
      if (key !== null && !typeKey(key)) {
        say("The rest of the pasted text was too long to type.");
        return;
      }
    }
  }

  // The game's key for a key event; null for every key it does not take.
  function keyOf(event) {
    if (event.isComposing || event.metaKey) return null;
    // Ctrl and Alt make browser shortcuts, except where together they are
    // AltGr typing a character.
    if ((event.ctrlKey || event.altKey) && !event.getModifierState("AltGraph")) return null;
    switch (event.key) {
      case "Enter": return ENTER;
      case "Backspace": return BACKSPACE;
      case "Escape": return ESCAPE;
      case "ArrowLeft": return LEFT_ARROW;
      case "ArrowUp": return HISTORY_BACK;
      case "ArrowDown": return HISTORY_FORWARD;
    }
    if (event.key.length !== 1) return null;
    const code = event.key.charCodeAt(0);
    return code >= 32 && code <= 126 ? code : null;
  }

  // Keys on a control, the question or the help belong to them (Enter and
  // Space press a button, Esc closes).
  function onControl(target) {
    return target instanceof Element && [controls, ask, help].some((part) => part.contains(target));
  }

  document.addEventListener("keydown", (event) => {
    // Esc answers the New-game question wherever the keys are: keep playing.
    if (!ask.hidden && event.key === "Escape") {
      event.preventDefault();
      keepPlaying();
      return;
    }
    if (onControl(event.target)) return;
    const key = keyOf(event);
    if (key === null) return;
    event.preventDefault();
    if (document.activeElement !== keyboard) focusGame();
    typeKey(key);
  });

  // On-screen keyboards often send no usable key events, only input: typed
  // text, line breaks and deletions arrive as beforeinput. Text an input
  // method composes is typed when the composition ends. The textbox holds
  // the line the game has been given, so that it can be read back.
  keyboard.addEventListener("beforeinput", (event) => {
    switch (event.inputType) {
      case "insertText":
      case "insertReplacementText":
        if (event.data) typeText(event.data);
        break;
      case "insertLineBreak":
      case "insertParagraph":
        typeKey(ENTER);
        break;
      case "deleteContentBackward":
        typeKey(BACKSPACE);
        break;
      default:
        return;
    }
    event.preventDefault();
  });
  let shownLine = "";
  function typeWhatWasLeft() {
    const value = keyboard.value;
    if (value === shownLine) return;
    typeText(value.startsWith(shownLine) ? value.slice(shownLine.length) : value);
    keyboard.value = shownLine;
  }
  keyboard.addEventListener("compositionend", typeWhatWasLeft);
  keyboard.addEventListener("input", (event) => {
    if (!event.isComposing) typeWhatWasLeft();
  });
  function showTypedLine() {
    const line = typedLine();
    if (keyboard.value !== line && !composing) {
      keyboard.value = line;
      keyboard.setSelectionRange(line.length, line.length);
    }
    shownLine = line;
  }
  let composing = false;
  keyboard.addEventListener("compositionstart", () => { composing = true; });
  keyboard.addEventListener("compositionend", () => { composing = false; });

  document.addEventListener("paste", (event) => {
    if (onControl(event.target)) return;
    event.preventDefault();
    typeText(event.clipboardData ? event.clipboardData.getData("text/plain") : "");
  });

  function focusGame() {
    keyboard.focus({ preventScroll: true });
  }

  // A click on the screen gives it the keyboard, unless it selected text.
  terminal.addEventListener("click", () => {
    const selection = window.getSelection();
    if (!selection || selection.isCollapsed) focusGame();
  });

  // --- Controls -----------------------------------------------------------

  let savedGameName = null;

  function download(name, bytes, type) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function inProgress() {
    return gameState !== "ended" && gameState !== "failed" && (gameKeys.length > 0 || gameStart !== null || head < queue.length || replaying());
  }

  function startNewGame() {
    ask.hidden = true;
    queue = [];
    head = 0;
    newGameAsked = true;
    say("");
    wake();
    focusGame();
  }

  byId("new-game").addEventListener("click", () => {
    if (!inProgress()) {
      startNewGame();
      return;
    }
    // The question does not take the keys: what the player types goes on
    // reaching the game, and only a click or tap on the answer, or Enter or
    // Space on it once the player has moved there, starts over.
    ask.hidden = false;
    focusGame();
  });
  byId("new-game-confirm").addEventListener("click", startNewGame);
  function keepPlaying() {
    ask.hidden = true;
    focusGame();
  }
  byId("new-game-cancel").addEventListener("click", keepPlaying);

  byId("save-download").addEventListener("click", () => {
    const bytes = savedGameName === null ? REFUSED : storageRead(savedGameName);
    if (savedGameName === null) {
      say("The game is still loading.");
    } else if (bytes === MISSING) {
      say("There is no saved game yet: type SAVE in the game first.");
    } else if (typeof bytes === "number") {
      say("This browser does not let the page read its saved game.");
    } else {
      download(savedGameName, bytes, "application/octet-stream");
      say("");
    }
    focusGame();
  });

  byId("transcript-download").addEventListener("click", () => {
    download("vantaris-transcript.txt", lines.map((line) => line + "\n").join(""), "text/plain");
    focusGame();
  });

  const opener = byId("save-open");
  let reading = false;
  opener.addEventListener("change", async () => {
    const file = opener.files && opener.files[0];
    if (!file) return;
    reading = true;
    showState();
    try {
      if (file.size > LARGEST_OPENED_FILE) {
        say("That file is far too large to be a saved game; the saved game was not changed.");
      } else if (savedGameName === null) {
        say("The game is still loading; open the file again in a moment.");
      } else {
        const result = storageWrite(savedGameName, new Uint8Array(await file.arrayBuffer()));
        say(result === STORED ? "The opened file is now the saved game: type LOAD to play it."
          : result === FULL ? "The browser's storage is full; the saved game was not changed."
          : "This browser does not let the page keep a saved game.");
      }
    } catch (error) {
      say("The file could not be read; the saved game was not changed.");
    } finally {
      opener.value = "";
      reading = false;
      showState();
      focusGame();
    }
  });
  opener.addEventListener("cancel", focusGame);

  function showCapitals() {
    capitalsButton.setAttribute("aria-pressed", String(capitals));
  }
  capitalsButton.addEventListener("click", () => {
    capitals = !capitals;
    toldOfCapitals = false;
    store("localStorage", CAPITALS_CHOICE, capitals ? "on" : "off");
    showCapitals();
    focusGame();
  });
  showCapitals();

  // Keeps the row being written in view, once a frame however many keys or
  // resizes came in it, so that typing does not lay the page out at every
  // key: in the text view at the bottom, on the screen scrolled no further
  // than it takes.
  let following = false;
  function keepRowInView() {
    if (following) return;
    following = true;
    requestAnimationFrame(() => {
      following = false;
      if (document.body.dataset.view === "text") logLine.scrollIntoView({ block: "end" });
      else screen.children[Number(screen.dataset.cursorRow) - 1].scrollIntoView({ block: "nearest" });
    });
  }

  // The window's size for the grid's (page.css): WebKit reckons viewport
  // units without its zoom, but its innerWidth and innerHeight are right.
  // Reading them lays the page out, so the first time is at the first frame,
  // after the game has started: until then the viewport units stand in.
  // After a change of size or zoom the row being written is kept in view.
  const rootStyle = document.documentElement.style;
  function measureWindow() {
    rootStyle.setProperty("--window-width", `${innerWidth}px`);
    rootStyle.setProperty("--window-height", `${innerHeight}px`);
  }
  requestAnimationFrame(measureWindow);
  window.addEventListener("resize", () => {
    measureWindow();
    keepRowInView();
  });

  function textViewShown() {
    const chosen = fetchItem("localStorage", VIEW_CHOICE);
    return chosen ? chosen === "text" : SMALL_WINDOW.matches;
  }
  function showView() {
    const text = textViewShown();
    document.body.dataset.view = text ? "text" : "screen";
    viewButton.setAttribute("aria-pressed", String(text));
    if (text) keepRowInView();
  }
  viewButton.addEventListener("click", () => {
    store("localStorage", VIEW_CHOICE, textViewShown() ? "screen" : "text");
    showView();
    focusGame();
  });
  SMALL_WINDOW.addEventListener("change", showView);
  showView();

  byId("help").addEventListener("click", () => {
    help.hidden = false;
    help.focus();
  });
  function closeHelp() {
    help.hidden = true;
    focusGame();
  }
  byId("help-close").addEventListener("click", closeHelp);
  // Esc closes the help wherever the focus is while it is open (WebKit
  // leaves the focus on the button that opened it).
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !help.hidden) {
      event.preventDefault();
      closeHelp();
    }
  });

  // --- The menu of small windows ---------------------------------------------------
  //
  // Opens and closes the controls where they sit behind the Menu button
  // (page.css); a control used, or Esc, closes it again.
  const menuButton = byId("menu");
  function showMenu(open) {
    document.body.dataset.menu = open ? "open" : "closed";
    menuButton.setAttribute("aria-expanded", String(open));
  }
  menuButton.addEventListener("click", () => {
    const open = document.body.dataset.menu !== "open";
    showMenu(open);
    if (open) controls.querySelector("button").focus();
    else focusGame();
  });
  controls.addEventListener("click", (event) => {
    if (event.target instanceof Element && event.target.closest("button")) showMenu(false);
  });
  controls.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && document.body.dataset.menu === "open") {
      showMenu(false);
      focusGame();
    }
  });
  showMenu(false);

  // --- The focus at the start -----------------------------------------------------
  //
  // WebKit leaves the textbox's autofocus unused in a page it did not open
  // from a click or typed address (a link followed by a script, a tab opened
  // by another): the game takes the focus itself where nothing has it. Not
  // before the game has started: focusing lays the page out, which the
  // first frame does anyway. Keys typed until then reach the game all the
  // same (see the keydown handler).
  setTimeout(() => {
    if (!document.activeElement || document.activeElement === document.body) focusGame();
  });

  // --- Browser shortcuts ----------------------------------------------------------
  //
  // Alt+Left is Back in most browsers: while a game is in progress it stays
  // on the page (the half-typed line and the screen with it). The game itself
  // takes no Alt keys.
  document.addEventListener("keydown", (event) => {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key === "ArrowLeft" && inProgress()) {
      event.preventDefault();
    }
  });

  // --- The touch bar -----------------------------------------------------------
  //
  // Each move button plays its command at once over whatever is half typed:
  // Esc, the command, Enter. The previous-command button puts the last
  // command on the line without playing it. A tap leaves the focus on the
  // button, so that the on-screen keyboard stays down.

  function playCommand(command) {
    typeKey(ESCAPE);
    typeText(command);
    typeKey(ENTER);
  }
  // The last command entered at the command prompt, as the game took it, or
  // null: the newest of the command history, else the one the game told
  // with the location it showed last.
  let lastCommand = null;
  const previousCommand = () => (history.length > 0 ? history[history.length - 1] : lastCommand);
  function recallPrevious() {
    const command = previousCommand();
    if (command === null) return;
    typeKey(ESCAPE);
    typeText(command);
  }
  byId("touch-bar").addEventListener("click", (event) => {
    const button = event.target instanceof Element ? event.target.closest("button") : null;
    if (!button) return;
    if (button.id === "previous-command") recallPrevious();
    else if (button.dataset.command) playCommand(button.dataset.command);
  });

  // --- The map panel ------------------------------------------------------------
  //
  // Drawn when opened, and again at each room while open. Keys in it are its
  // own: Esc closes it, the arrows and Tab move about it.

  const mapPanel = byId("map-panel");
  const mapView = byId("map-view");
  let mapDrawn = -1;
  function drawMap() {
    // Drawn again only where the map changed since.
    if (mapDrawn === VantarisMap.changes()) return;
    const drawn = VantarisMap.changes();
    mapDrawn = drawn;
    mapView.replaceChildren(VantarisMap.drawSvg());
    // The player's room in the middle of the view, once it is laid out; the
    // list below, which takes longer to lay out than the drawing, then
    // follows, so that the drawing shows at once.
    const spot = VantarisMap.hereInSvg();
    requestAnimationFrame(() => {
      if (spot) mapView.scrollTo(spot.x - mapView.clientWidth / 2, spot.y - mapView.clientHeight / 2);
      if (mapDrawn === drawn) byId("map-rooms").replaceChildren(VantarisMap.drawList());
    });
  }
  VantarisMap.onChange(() => {
    if (!mapPanel.hidden) drawMap();
  });
  byId("map").addEventListener("click", () => {
    mapPanel.hidden = false;
    drawMap();
    mapPanel.focus();
  });
  function closeMap() {
    mapPanel.hidden = true;
    focusGame();
  }
  byId("map-close").addEventListener("click", closeMap);
  mapPanel.addEventListener("keydown", (event) => {
    if (event.key === "Escape") {
      event.preventDefault();
      closeMap();
    }
    event.stopPropagation();
  });

  // Another tab's SAVE, or its opened file, replaces this tab's saved game too.
  // It is told only while the saved game is still the other tab's: the
  // event may come after this tab's own SAVE replaced it again. Where the
  // browser sends no storage event (WebKit keeps file:// pages apart, each
  // its own origin, though they share the storage), the tab finds out when
  // it is shown again. Each change is told of once: the saved game as this
  // tab last knew it is kept.
  let ownSavedGame = null;
  let knownSavedGame = null;
  function noticeSavedGame(now) {
    if (now === null || now === knownSavedGame) return;
    knownSavedGame = now;
    if (now !== ownSavedGame) say("Another tab of the game replaced the saved game: LOAD now brings back that one.");
  }
  const savedGameNow = () => (savedGameName === null ? null : fetchItem("localStorage", STORAGE_PREFIX + savedGameName));
  window.addEventListener("storage", (event) => {
    if (savedGameName === null || event.key !== STORAGE_PREFIX + savedGameName) return;
    const now = savedGameNow();
    if (now === event.newValue) noticeSavedGame(now);
  });
  const lookAgain = () => {
    if (!document.hidden) noticeSavedGame(savedGameNow());
  };
  document.addEventListener("visibilitychange", lookAgain);
  window.addEventListener("focus", lookAgain);

  // --- Storage --------------------------------------------------------------

  // The file's bytes (at most `limit` of them, given), or MISSING or REFUSED.
  function storageRead(name, limit) {
    let text;
    try {
      text = window.localStorage.getItem(STORAGE_PREFIX + name);
    } catch (error) {
      return REFUSED;
    }
    if (text === null) return MISSING;
    const length = limit === undefined ? text.length : Math.min(text.length, limit);
    const bytes = new Uint8Array(length);
    for (let i = 0; i < length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // Replaces the file, all or nothing: STORED, FULL or REFUSED.
  function storageWrite(name, bytes) {
    let text = "";
    const CHUNK = 8192;
    for (let i = 0; i < bytes.length; i += CHUNK) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + CHUNK));
    }
    try {
      window.localStorage.setItem(STORAGE_PREFIX + name, text);
      ownSavedGame = text;
      knownSavedGame = text;
      return STORED;
    } catch (error) {
      const full = error && (error.name === "QuotaExceededError" || error.name === "NS_ERROR_DOM_QUOTA_REACHED");
      return full ? FULL : REFUSED;
    }
  }

  const latin1 = (bytes) => {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  };

  // A LOAD that read a file and has not yet been seen to fail.
  let loading = false;

  // The next file answer of a replay, of `kind` ("read" or "write"); none
  // left, or one of the other kind, means the record disagrees with itself:
  // the replay is given up as damaged and the game's call refused.
  function replayAnswer(kind) {
    if (replayFileIndex === replayFiles.length) {
      replayDamaged();
      return null;
    }
    const entry = replayFiles[replayFileIndex++];
    gameFiles.push(entry);
    if (!(kind in entry)) {
      replayDamaged();
      return null;
    }
    return entry;
  }

  // What the game's LOAD reads: during a replay what it read then.
  function gameRead(name, limit) {
    if (restoring === "replay") {
      const entry = replayAnswer("read");
      if (!entry) return REFUSED;
      return entry.read === STORED ? Uint8Array.from(entry.bytes, (ch) => ch.charCodeAt(0)) : entry.read;
    }
    const result = storageRead(name, limit);
    if (typeof result === "number") {
      gameFiles.push({ read: result });
      say(result === MISSING ? "LOAD found no saved game in this browser (Error 53): type SAVE first, or use Open saved game."
        : "LOAD failed (Error 75): this browser does not let the page read its saved game.");
    } else {
      gameFiles.push({ read: STORED, bytes: latin1(result) });
      loading = true;
    }
    return result;
  }

  // What the game's SAVE writes: during a replay nothing, with the answer it had.
  function gameWrite(name, bytes) {
    if (restoring === "replay") {
      const entry = replayAnswer("write");
      return entry ? entry.write : REFUSED;
    }
    const result = storageWrite(name, bytes);
    gameFiles.push({ write: result });
    say(result === STORED ? "Saved: the game is kept in this browser, LOAD brings it back and Download saved game gives it as a file."
      : result === FULL ? "SAVE failed (Error 61): the browser's storage is full, so the saved game was not changed."
      : "SAVE failed (Error 75): this browser does not let the page keep a saved game, as in some private windows.");
    return result;
  }

  // --- Display --------------------------------------------------------------

  let gameState = "loading";
  // Every line of this game's transcript, as plain mode writes them.
  let lines = [];

  function showState() {
    screen.dataset.state = reading ? "reading" : gameState;
  }

  function addLines(text) {
    if (!text) return;
    const added = text.split("\n");
    added.pop();
    const fragment = document.createDocumentFragment();
    for (const line of added) {
      lines.push(line);
      const element = document.createElement("div");
      element.textContent = line;
      // A dashed rule is for the eye alone.
      if (/^-+$/.test(line)) {
        element.className = "rule";
        element.setAttribute("aria-hidden", "true");
      }
      fragment.append(element);
      if (loading && !replaying()) {
        if (line === "THE SAVED GAME IS DAMAGED.") {
          loading = false;
          say("LOAD failed: the saved game is damaged, so the game goes on as it was.");
        } else if (/^Error 62 /.test(line)) {
          loading = false;
          say("LOAD failed (Error 62): the saved game ends too soon to be a whole one; the game goes on as it was.");
        }
      }
    }
    log.append(fragment);
    for (let extra = log.childElementCount - LOG_LINES; extra > 0; extra--) log.firstElementChild.remove();
  }

  function waiting() {
    if (newGameAsked) return;
    if (restoring === "replay" && !replaying()) {
      if (replayFileIndex !== replayFiles.length) {
        replayDamaged();
        return;
      }
      restoring = null;
      log.removeAttribute("aria-live");
      say("Your game in progress was restored as it was last kept in this browser; New game starts over.");
    }
    if (loading) {
      loading = false;
      say("The saved game was loaded.");
    }
    keepGame();
    showTypedLine();
    if (document.body.dataset.view === "text") keepRowInView();
  }


  // Over HTTP the site keeps itself for offline play and can be installed;
  // from the disk neither is possible, nor needed.
  // Both wait until the page has loaded and been played a moment, so as not
  // to slow its start, nor to begin for a page that is left at once.
  const SETTLED = 2000;
  if (/^https?:$/.test(location.protocol) && "serviceWorker" in navigator) {
    // A new worker taking over a page that a worker served is a new version
    // arriving: it starts at the next load, and this game goes on.
    const servedByWorker = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (servedByWorker) say("A new version of Vantaris has arrived: it starts the next time the page is loaded. This game goes on.");
    });
    window.addEventListener("load", () => setTimeout(() => {
      // A page being left, as by a reload, may have lost its worker
      // container by now (WebKit's is gone): it registers nothing.
      const workers = navigator.serviceWorker;
      if (!workers) return;
      const manifest = document.createElement("link");
      manifest.rel = "manifest";
      manifest.href = "manifest.webmanifest";
      document.head.append(manifest);
      workers.register("sw.js").catch(() => {});
    }, SETTLED));
  }

  resumeKeptGame();
  // What was typed into the textbox before the script ran.
  typeWhatWasLeft();

  return {
    takeKey() {
      if (newGameAsked) {
        newGameAsked = false;
        startOver();
        return NEW_GAME;
      }
      for (;;) {
        if (replaying()) return replayKeys[replayIndex++];
        if (recalled.length > 0) return recalled.shift();
        if (head === queue.length) return NO_KEY;
        const key = queue[head++];
        if (head === queue.length) {
          queue = [];
          head = 0;
        }
        if (key === HISTORY_BACK || key === HISTORY_FORWARD) {
          goThroughHistory(key);
          continue;
        }
        historyAt = null;
        return key;
      }
    },
    // The game's editor asks for a line; at a command with the game's state,
    // from which the game is kept.
    lineAsked(command, state) {
      atCommand = command;
      historyAt = null;
      lineLength = 0;
      if (command) {
        checkpoint = { keys: gameKeys.length, files: gameFiles.length, state: latin1(state), history: history.slice() };
      }
    },
    // The editor took a key; one that changed the line is kept. `memory`
    // holds the line after it, `length` characters from `at`.
    keyTaken(key, changed, memory, at, length) {
      if (changed) gameKeys.push(key);
      lineMemory = memory;
      lineAt = at;
      lineLength = length;
      if (key === ENTER) {
        hint.hidden = true;
        const line = typedLine();
        lineLength = 0;
        if (atCommand && line.trim() !== "" && line !== history[history.length - 1]) {
          history.push(line);
          if (history.length > HISTORY_LENGTH) history.shift();
        }
      }
    },
    // The state the next game starts from, once: a game kept by another version.
    startState() {
      const state = startFrom;
      startFrom = null;
      return state;
    },
    // Whether the game took the state it was given to start from.
    startedFrom(taken) {
      if (restoring !== "state") {
        // A game of this version that went on from another's: its keys are
        // played from the same state.
        if (!taken) replayDamaged();
        return;
      }
      restoring = null;
      log.removeAttribute("aria-live");
      if (taken) {
        history = keptHistory.slice();
        say("Your game in progress was kept by another version of Vantaris: it goes on from its last kept command " +
          "as a LOAD of it would, with you where you were and everything where it was; New game starts over.");
      } else {
        damagedRecord = resumedRecord;
        gameStart = null;
        forgetGame();
        say(DAMAGED);
      }
      keptHistory = null;
    },
    // Resolves once a key has been typed or a new game asked for.
    keyArrival() {
      if (newGameAsked || head < queue.length) return Promise.resolve();
      return new Promise((resolve) => { wakeGame = resolve; });
    },
    // Lets the browser handle its events and draw, and comes straight back;
    // a replay, which is not drawn, goes on at once.
    breathe() {
      if (replaying()) return Promise.resolve();
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(null);
      });
    },
    setState(state) {
      gameState = state;
      showState();
      if (state === "waiting") {
        waiting();
      } else if (state === "ended") {
        forgetGame();
        restoring = null;
        log.removeAttribute("aria-live");
        say("The game has ended. Press New game to play again.");
      }
    },
    drawRow(row, text) {
      rows[row - 1].textContent = text;
    },
    drawCursor(row, column) {
      if (screen.dataset.cursorRow === String(row) && screen.dataset.cursorColumn === String(column)) return;
      screen.dataset.cursorRow = row;
      screen.dataset.cursorColumn = column;
      terminal.style.setProperty("--row", row - 1);
      terminal.style.setProperty("--column", column - 1);
    },
    // The row in progress keeps its blanks up to the cursor (the blank after
    // a prompt's question mark), not beyond.
    transcribe(text, pending) {
      addLines(text);
      const column = Number(screen.dataset.cursorColumn);
      logLine.textContent = pending.slice(0, Math.max(pending.trimEnd().length, column - 1));
    },
    nameSavedGame(name) {
      savedGameName = name;
      // The saved game as this tab found it: not another tab's news.
      knownSavedGame = savedGameNow();
    },
    placeShown(room, name, exits, command) {
      if (command.trim()) lastCommand = command;
      VantarisMap.place(room, name, exits, command);
    },
    readFile: gameRead,
    writeFile: gameWrite,
    failed(message) {
      gameState = "failed";
      showState();
      forgetGame();
      say("The game stopped: " + message + ". Reload the page to play again.");
    },
  };
})();

var Module = {
  onAbort: (what) => VantarisPage.failed(String(what)),
  // main() returns once the game first waits for a key (the rest runs from
  // the page's events), and the module then ends its run by throwing an
  // ExitStatus that it catches itself. That throw is skipped: the page's
  // first exception costs the browser over a millisecond (it records where
  // it came from), just before the first prompt. Anything else is thrown as
  // before.
  quit: (status, thrown) => {
    if (!thrown || thrown.name !== "ExitStatus") throw thrown;
  },
};
