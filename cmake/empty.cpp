// Keeps an OBJECT library non-empty before any source joins it.
