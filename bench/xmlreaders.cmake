brevanton_bench(xmlreaders_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlreaders_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
