brevanton_bench(aplschema_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/aplschema_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
