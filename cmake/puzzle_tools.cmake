# puzzle_tools: filled in by its own work.
