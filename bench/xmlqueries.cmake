brevanton_bench(xmlqueries_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlqueries_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
