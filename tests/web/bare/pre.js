// What this emscripten lacks for SDL 2.26's web code (as the game's pre.js has it).
function dynCall(sig, ptr, args) {
  return getWasmTableEntry(ptr).apply(null, args || []);
}
