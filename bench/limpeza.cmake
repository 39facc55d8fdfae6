brevanton_bench(limpeza_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/limpeza_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
