brevanton_bench(caixa_nivel_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/caixa_nivel_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
