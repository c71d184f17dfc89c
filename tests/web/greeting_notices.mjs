// The greeting notices of a visit to the aquarium screen (a waiting reward, the next goal, the
// accountant) may come over its controls; tests wait past them before they press anything.

// A spot under every window, away from the controls and the top bar's hot zone.
export const REST = { x: 640, y: 700 };

// Until the control's face shows, Esc closes the cards that take it and a press on the dimmer
// the others. True once the face shows.
export async function waitPastNotices(game, face) {
  const free = () => game.showsColour(face.x, face.y, face.colour);
  for (let round = 0; round < 8; round++) {
    if (await game.until(free, 1500)) return true;
    await game.page.keyboard.press("Escape");
    await game.clickAt(REST.x, REST.y);
  }
  return game.waitForColour(face.x, face.y, face.colour);
}
