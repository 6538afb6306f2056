// Placeholder source for a module that has no code of its own yet.
