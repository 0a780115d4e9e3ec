# render_bench: filled in by its own work.
