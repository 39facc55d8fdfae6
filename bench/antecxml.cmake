brevanton_bench(antecxml_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/antecxml_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
