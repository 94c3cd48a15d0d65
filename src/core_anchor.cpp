// Keeps the core library non-empty while its folders fill up.
namespace tarvelin { int core_anchor = 0; }
