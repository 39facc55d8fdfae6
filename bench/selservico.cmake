brevanton_bench(selservico_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/selservico_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
