brevanton_bench(ajustadb_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ajustadb_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
