# Command-line tools and benchmarks built beside the game.
