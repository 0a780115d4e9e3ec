# fuzz: filled in by its own work.
