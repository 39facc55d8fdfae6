brevanton_bench(transfnotaent_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transfnotaent_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
