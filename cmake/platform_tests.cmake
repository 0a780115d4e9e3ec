# platform_tests: filled in by its own work.
