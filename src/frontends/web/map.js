// The automatic map: the rooms the player has been in, drawn as they are met,
// from what the game's module tells after each location it shows (the room's
// hidden number, its name, the compass exits listed, the command that led
// there). It holds nothing the game has not shown: a room appears when the
// player is in it, an exit when the game has listed it. As SVG for the eye,
// and as a list for screen readers. The map follows the game's own run, so a
// resumed game, which plays its keys again, rebuilds it.
"use strict";

const VantarisMap = (() => {
  const DIRECTIONS = ["NORTH", "SOUTH", "EAST", "WEST"];
  const COMPASS = { N: 0, S: 1, E: 2, W: 3 };
  const STEP = [[0, -1], [0, 1], [1, 0], [-1, 0]];
  const OPPOSITE = [1, 0, 3, 2];
  // A cell of the grid the rooms are set out on, and a room's box in it.
  const CELL_X = 150, CELL_Y = 80, BOX_W = 120, BOX_H = 44;
  const SVG = "http://www.w3.org/2000/svg";

  // By room number: { name, exits, x, y, order }.
  let rooms = new Map();
  // By "from>to": { from, to, direction (0-3, or -1 for any other way), label }.
  let links = new Map();
  let taken = new Set();  // "room:direction" for each compass move made
  let occupied = new Map();  // "x,y" to room number
  let here = null;
  let onChange = null;
  let changes = 0;

  const cellKey = (x, y) => `${x},${y}`;

  // The free cell nearest to (x, y), going round it ring by ring.
  function freeCellNear(x, y) {
    if (!occupied.has(cellKey(x, y))) return [x, y];
    for (let ring = 1; ; ring++) {
      for (let dy = -ring; dy <= ring; dy++) {
        for (let dx = -ring; dx <= ring; dx++) {
          if (Math.max(Math.abs(dx), Math.abs(dy)) !== ring) continue;
          if (!occupied.has(cellKey(x + dx, y + dy))) return [x + dx, y + dy];
        }
      }
    }
  }

  function place(room, name, exits, command) {
    const words = command.trim().split(/\s+/);
    const direction = words.length === 1 && words[0] in COMPASS ? COMPASS[words[0]] : -1;
    // LOAD puts the player in the loaded room with no way drawn from the last.
    const linked = here !== null && here !== room && words[0] !== "LOAD";
    let entry = rooms.get(room);
    if (!entry) {
      const from = here !== null ? rooms.get(here) : null;
      let target = from ? [from.x, from.y] : [0, 0];
      if (linked && direction >= 0) target = [from.x + STEP[direction][0], from.y + STEP[direction][1]];
      const [x, y] = freeCellNear(target[0], target[1]);
      entry = { name, exits, x, y, order: rooms.size + 1 };
      rooms.set(room, entry);
      occupied.set(cellKey(x, y), room);
    }
    entry.exits = exits;
    if (linked) {
      const key = `${here}>${room}`;
      if (!links.has(key)) links.set(key, { from: here, to: room, direction, label: direction >= 0 ? DIRECTIONS[direction] : command.trim() });
      if (direction >= 0) taken.add(`${here}:${direction}`);
    }
    here = room;
    changes++;
    if (onChange) onChange();
  }

  function clear() {
    rooms = new Map();
    links = new Map();
    taken = new Set();
    occupied = new Map();
    here = null;
    changes++;
    if (onChange) onChange();
  }

  const centre = (entry) => [entry.x * CELL_X + CELL_X / 2, entry.y * CELL_Y + CELL_Y / 2];

  function element(name, attributes, parent) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (parent) parent.append(node);
    return node;
  }

  // Where a line from the centre of `from` towards `to` leaves its box.
  function edgePoint(from, to) {
    const [x0, y0] = centre(from);
    const [x1, y1] = centre(to);
    const dx = x1 - x0, dy = y1 - y0;
    const scale = Math.min(dx ? (BOX_W / 2) / Math.abs(dx) : Infinity, dy ? (BOX_H / 2) / Math.abs(dy) : Infinity);
    return [x0 + dx * scale, y0 + dy * scale];
  }

  // The map as SVG: links under rooms, an arrow where no way back was taken,
  // a dashed link with its command for a move other than a compass one, a
  // short open line for each listed exit not yet taken.
  function drawSvg() {
    const entries = [...rooms.values()];
    const xs = entries.map((entry) => entry.x), ys = entries.map((entry) => entry.y);
    const left = Math.min(0, ...xs), top = Math.min(0, ...ys);
    const width = (Math.max(0, ...xs) - left + 1) * CELL_X, height = (Math.max(0, ...ys) - top + 1) * CELL_Y;
    const svg = element("svg", {
      xmlns: SVG, id: "map-svg", width, height,
      viewBox: `${left * CELL_X} ${top * CELL_Y} ${width} ${height}`,
    });
    const defs = element("defs", {}, svg);
    const marker = element("marker", { id: "map-arrow", viewBox: "0 0 10 10", refX: 10, refY: 5, markerWidth: 7, markerHeight: 7, orient: "auto-start-reverse" }, defs);
    element("path", { d: "M0 0L10 5L0 10z", class: "map-arrowhead" }, marker);

    for (const [room, entry] of rooms) {
      const [cx, cy] = centre(entry);
      for (let direction = 0; direction < 4; direction++) {
        if (!(entry.exits & (1 << direction)) || taken.has(`${room}:${direction}`)) continue;
        const [dx, dy] = STEP[direction];
        const x0 = cx + dx * BOX_W / 2, y0 = cy + dy * BOX_H / 2;
        element("line", { x1: x0, y1: y0, x2: x0 + dx * 14, y2: y0 + dy * 12, class: "map-open", "data-room": room, "data-direction": DIRECTIONS[direction] }, svg);
      }
    }
    for (const link of links.values()) {
      const from = rooms.get(link.from), to = rooms.get(link.to);
      const back = links.get(`${link.to}>${link.from}`);
      if (back && link.from > link.to && back.direction === OPPOSITE[link.direction] && link.direction >= 0) continue;
      const twoWay = back && link.direction >= 0 && back.direction === OPPOSITE[link.direction];
      const [x1, y1] = edgePoint(from, to);
      const [x2, y2] = edgePoint(to, from);
      const line = element("line", {
        x1, y1, x2, y2, class: link.direction >= 0 ? "map-link" : "map-link map-other",
        "data-from": link.from, "data-to": link.to,
      }, svg);
      if (!twoWay) line.setAttribute("marker-end", "url(#map-arrow)");
      if (link.direction < 0) {
        const label = element("text", { x: (x1 + x2) / 2, y: (y1 + y2) / 2 - 3, class: "map-label" }, svg);
        label.textContent = link.label;
      }
    }
    // The rooms' boxes in the SVG; their names in HTML over them, which
    // browsers lay out several times faster than SVG text.
    const names = document.createElement("div");
    names.className = "map-names";
    for (const [room, entry] of rooms) {
      const [cx, cy] = centre(entry);
      element("rect", {
        x: cx - BOX_W / 2, y: cy - BOX_H / 2, width: BOX_W, height: BOX_H, rx: 4,
        class: room === here ? "map-room map-here" : "map-room", "data-room": room,
      }, svg);
      const name = document.createElement("div");
      name.className = room === here ? "map-name map-here" : "map-name";
      name.dataset.room = room;
      name.style.left = `${cx - BOX_W / 2 - left * CELL_X}px`;
      name.style.top = `${cy - BOX_H / 2 - top * CELL_Y}px`;
      name.textContent = entry.name;
      names.append(name);
    }
    const drawing = document.createElement("div");
    drawing.id = "map-drawing";
    drawing.setAttribute("aria-hidden", "true");
    drawing.append(svg, names);
    return drawing;
  }

  // The same map as a list: each room in the order met, its exits and where
  // each leads, where known.
  function drawList() {
    const list = document.createElement("ol");
    list.id = "map-list";
    const ordered = [...rooms.entries()].sort((a, b) => a[1].order - b[1].order);
    const nameOf = (room) => `${rooms.get(room).name} (place ${rooms.get(room).order})`;
    for (const [room, entry] of ordered) {
      const item = document.createElement("li");
      item.dataset.room = room;
      item.append(`${entry.name} (place ${entry.order})${room === here ? ", where you are" : ""}`);
      const ways = document.createElement("ul");
      for (let direction = 0; direction < 4; direction++) {
        if (!(entry.exits & (1 << direction))) continue;
        const link = [...links.values()].find((each) => each.from === room && each.direction === direction);
        const way = document.createElement("li");
        way.textContent = link ? `${DIRECTIONS[direction]}: to ${nameOf(link.to)}` : `${DIRECTIONS[direction]}: not taken yet`;
        ways.append(way);
      }
      for (const link of links.values()) {
        if (link.from !== room || link.direction >= 0) continue;
        const way = document.createElement("li");
        way.textContent = `${link.label}: to ${nameOf(link.to)}`;
        ways.append(way);
      }
      if (ways.childElementCount) item.append(ways);
      list.append(item);
    }
    return list;
  }

  return {
    place,
    clear,
    // What the map holds, for the panel and for tests.
    snapshot() {
      return {
        here,
        rooms: [...rooms.entries()].map(([room, entry]) => ({ room, ...entry })),
        links: [...links.values()].map((link) => ({ ...link })),
      };
    },
    drawSvg,
    drawList,
    changes: () => changes,
    // The player's room's centre, from the drawing's top left corner.
    hereInSvg() {
      const entry = rooms.get(here);
      if (!entry) return null;
      const left = Math.min(0, ...[...rooms.values()].map((each) => each.x));
      const top = Math.min(0, ...[...rooms.values()].map((each) => each.y));
      const [x, y] = centre(entry);
      return { x: x - left * CELL_X, y: y - top * CELL_Y };
    },
    onChange(listener) {
      onChange = listener;
    },
  };
})();
