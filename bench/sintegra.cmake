brevanton_bench(sintegra_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sintegra_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
