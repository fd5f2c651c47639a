// Keeps the game library non-empty while a module has no sources yet.
