// The page around the game: the screen's rows, the keyboard, the saved game
// in local storage and the controls. The game's module (vantaris.js) calls the
// functions of VantarisPage; everything it draws goes through them.
"use strict";

const VantarisPage = (() => {
  const ROWS = 25;
  const COLUMNS = 80;
  const ENTER = 13, BACKSPACE = 8, ESCAPE = 27, LEFT_ARROW = 0x104;
  // What takeKey() answers besides a key.
  const NO_KEY = -1, NEW_GAME = -2;
  // File statuses, as the game reads them.
  const STORED = 0, MISSING = 1, FULL = 2, REFUSED = 3;
  const STORAGE_PREFIX = "vantaris/";
  const SAVED_GAME = "VANTADAT";
  // A saved game is under 2 KB; a file far beyond that is not one.
  const LARGEST_OPENED_FILE = 1 << 20;
  // Keys queued beyond this are dropped (a paste of several megabytes).
  const LARGEST_QUEUE = 1 << 22;

  const terminal = document.getElementById("terminal");
  const screen = document.getElementById("screen");
  const keyboard = document.getElementById("keyboard");
  const transcript = document.getElementById("transcript");
  const status = document.getElementById("status");
  const controls = document.getElementById("controls");

  const rows = [];
  for (let row = 0; row < ROWS; row++) {
    const element = document.createElement("div");
    element.textContent = " ".repeat(COLUMNS);
    rows.push(element);
  }
  screen.replaceChildren(...rows);

  // --- Keys ---------------------------------------------------------------

  let queue = [];
  let head = 0;
  let newGameAsked = false;
  let wakeGame = null;

  function wake() {
    if (wakeGame) {
      const resolve = wakeGame;
      wakeGame = null;
      resolve();
    }
  }

  function typeKey(code) {
    if (queue.length - head >= LARGEST_QUEUE) return false;
    queue.push(code);
    wake();
    return true;
  }

  // Text typed key by key: a line break (CR, LF or CR LF) is Enter, the
  // characters the game knows are themselves, anything else is left out.
  function typeText(text) {
    for (let i = 0; i < text.length; i++) {
      const code = text.charCodeAt(i);
      let key = null;
      if (code === 13) {
        key = ENTER;
        if (text.charCodeAt(i + 1) === 10) i++;
      } else if (code === 10) {
        key = ENTER;
      } else if (code >= 32 && code <= 126) {
        key = code;
      }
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
    }
    if (event.key.length !== 1) return null;
    const code = event.key.charCodeAt(0);
    return code >= 32 && code <= 126 ? code : null;
  }

  // Keys on a control belong to it (Enter and Space press a button).
  function onControl(target) {
    return target instanceof Element && controls.contains(target);
  }

  document.addEventListener("keydown", (event) => {
    if (onControl(event.target)) return;
    const key = keyOf(event);
    if (key === null) return;
    event.preventDefault();
    if (document.activeElement !== keyboard) focusGame();
    typeKey(key);
  });

  // On-screen keyboards often send no usable key events, only input: typed
  // text, line breaks and deletions arrive as beforeinput. Text an input
  // method composes is typed when the composition ends.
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
  function typeWhatWasLeft() {
    if (keyboard.value) {
      typeText(keyboard.value);
      keyboard.value = "";
    }
  }
  keyboard.addEventListener("compositionend", typeWhatWasLeft);
  keyboard.addEventListener("input", (event) => {
    if (!event.isComposing) typeWhatWasLeft();
  });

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

  function say(message) {
    status.textContent = message;
  }

  document.getElementById("new-game").addEventListener("click", () => {
    queue = [];
    head = 0;
    newGameAsked = true;
    say("");
    wake();
    focusGame();
  });

  document.getElementById("save-download").addEventListener("click", () => {
    const bytes = readFile(SAVED_GAME);
    if (bytes === MISSING) {
      say("There is no saved game yet: type SAVE in the game first.");
    } else if (typeof bytes === "number") {
      say("This browser does not let the page read its saved game.");
    } else {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
      link.download = SAVED_GAME;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      say("");
    }
    focusGame();
  });

  const opener = document.getElementById("save-open");
  let reading = false;
  opener.addEventListener("change", async () => {
    const file = opener.files && opener.files[0];
    if (!file) return;
    reading = true;
    showState();
    try {
      if (file.size > LARGEST_OPENED_FILE) {
        say("That file is far too large to be a saved game; the saved game was not changed.");
      } else {
        const result = writeFile(SAVED_GAME, new Uint8Array(await file.arrayBuffer()));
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

  // --- Storage --------------------------------------------------------------

  function storage() {
    return window.localStorage;  // throws where storage is refused
  }

  // The file's bytes, or MISSING or REFUSED.
  function readFile(name) {
    let text;
    try {
      text = storage().getItem(STORAGE_PREFIX + name);
    } catch (error) {
      return REFUSED;
    }
    if (text === null) return MISSING;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // Replaces the file, all or nothing: STORED, FULL or REFUSED.
  function writeFile(name, bytes) {
    let text = "";
    const CHUNK = 8192;
    for (let i = 0; i < bytes.length; i += CHUNK) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + CHUNK));
    }
    try {
      storage().setItem(STORAGE_PREFIX + name, text);
      return STORED;
    } catch (error) {
      const full = error && (error.name === "QuotaExceededError" || error.name === "NS_ERROR_DOM_QUOTA_REACHED");
      return full ? FULL : REFUSED;
    }
  }

  // --- Display --------------------------------------------------------------

  let gameState = "loading";

  function showState() {
    screen.dataset.state = reading ? "reading" : gameState;
  }

  return {
    takeKey() {
      if (newGameAsked) {
        newGameAsked = false;
        return NEW_GAME;
      }
      if (head < queue.length) {
        const key = queue[head++];
        if (head === queue.length) {
          queue = [];
          head = 0;
        }
        return key;
      }
      return NO_KEY;
    },
    // Resolves once a key has been typed or a new game asked for.
    keyArrival() {
      if (newGameAsked || head < queue.length) return Promise.resolve();
      return new Promise((resolve) => { wakeGame = resolve; });
    },
    // Lets the browser handle its events and draw, and comes straight back.
    breathe() {
      return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(null);
      });
    },
    setState(state) {
      gameState = state;
      showState();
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
    announce(lines) {
      transcript.textContent = lines;
    },
    readFile,
    writeFile,
    failed(message) {
      gameState = "failed";
      showState();
      say("The game stopped: " + message + ". Reload the page to play again.");
    },
  };
})();

var Module = {
  onAbort: (what) => VantarisPage.failed(String(what)),
};
