brevanton_bench(sintegra_outros_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sintegra_outros_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
