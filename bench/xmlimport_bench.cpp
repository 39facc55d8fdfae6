// The NF-e import of generated authorised notes of 1, 10 and 100 items,
// written as files, beside a yardstick measured in the same run on a store of
// its own with the same settings.
//
// The import: the whole batch as the import window runs it (read, parse,
// every group stored, the file rows, one savepoint per note, a commit every
// 300 notes and at the end).
//
// The yardstick: the same files read and parsed with pugixml, then the same
// rows (the import's own, taken beforehand through the memory sink) bound
// onto INSERTs of the store's own tables prepared once through the engine's
// API, with the same savepoint per note and the same commits.
//
// Both under the program's own setting (forced writes on) and with forced
// writes off. "ratio" is the import's speed over the yardstick's (goal: at
// least 0.7 under either setting); "100k min" the minutes 100,000 such notes
// would take at the import's speed.
//
// ImportacaoMotor measures what the engine offers with forced writes on:
// the page size of the audit database (4096, 8192, 16384) and the page cache
// of its attachments, the import's among them (0: the engine's default).
#include "ArmazemBench.h"
#include "NotaXmlBench.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "text/Cp1252.h"

#include <benchmark/benchmark.h>

#include <firebird/Interface.h>
#include <pugixml.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace Firebird;

// The memory sink keeping each row's kinds.
struct SinkComTipos : SinkMemoriaXml {
    std::vector<std::vector<int>> tipos;
    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& t,
                    const std::vector<fb::Value>& valores, QStringList& avisos) override {
        tipos.push_back(t);
        SinkMemoriaXml::GravaLinha(tabela, colunas, t, valores, avisos);
    }
};

struct Status {
    ThrowStatusWrapper w{fb_get_master_interface()->getStatus()};
    ~Status() { w.dispose(); }
    ThrowStatusWrapper* operator&() { return &w; }
};

// Rows bound straight onto prepared statements of the engine's API: each
// statement's parameters take the column's own type (a text into a column of
// another type goes as a VARCHAR, which the engine converts).
class Trena {
public:
    Trena(fb::Database& db, fb::Transaction& tr) : att_(db.attachment()), tra_(tr.handle()) {}
    ~Trena() {
        Status st;
        for (Comando& c : comandos_) {
            if (!c.stmt) continue;
            c.meta->release();
            c.stmt->free(&st);
        }
        for (IStatement* s : {salva_, solta_})
            if (s) s->free(&st);
    }

    // The statement of a row's shape (its table, columns and kinds); it is
    // prepared when its first row is written, so the run pays for it.
    int Forma(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos) {
        const QString chave = tabela + QLatin1Char('|') + colunas.join(QLatin1Char(','));
        auto it = indices_.find(chave);
        if (it != indices_.end()) return it->second;
        formas_.push_back({tabela, colunas, tipos});
        comandos_.emplace_back();
        return indices_[chave] = int(formas_.size() - 1);
    }

    void Grava(int forma, const std::vector<fb::Value>& valores) {
        if (!comandos_[size_t(forma)].stmt) Prepara(forma);
        Escreve(comandos_[size_t(forma)], valores);
    }

private:
    struct FormaLinha {
        QString tabela;
        QStringList colunas;
        std::vector<int> tipos;
    };

    void Prepara(int forma) {
        const QString& tabela = formas_[size_t(forma)].tabela;
        const QStringList& colunas = formas_[size_t(forma)].colunas;
        const std::vector<int>& tipos = formas_[size_t(forma)].tipos;
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
        const QByteArray sql = ("INSERT INTO " + tabela + " (" + colunas.join(',') + ") VALUES (" + marcas.join(',') + ")")
                                   .toLatin1();
        Status st;
        Comando c;
        c.stmt = att_->prepare(&st, tra_, 0, sql.constData(), 3, 0);
        IMessageMetadata* in = c.stmt->getInputMetadata(&st);
        IMetadataBuilder* b = in->getBuilder(&st);
        for (unsigned i = 0; i < in->getCount(&st); ++i) {
            const unsigned tipo = in->getType(&st, i) & ~1u;
            const bool texto = tipos[i] == TipoTextoXml || tipos[i] == TipoDataXml;
            if (texto && tipo != SQL_VARYING && tipo != SQL_TEXT) {
                b->setType(&st, i, SQL_VARYING | 1);
                b->setLength(&st, i, 200);
                b->setCharSet(&st, i, 53);  // WIN1252
            } else {
                b->setType(&st, i, tipo | 1);
            }
        }
        c.meta = b->getMetadata(&st);
        b->release();
        in->release();
        c.buf.assign(c.meta->getMessageLength(&st), 0);
        const unsigned n = c.meta->getCount(&st);
        for (unsigned i = 0; i < n; ++i)
            c.cols.push_back({c.meta->getType(&st, i) & ~1u, c.meta->getLength(&st, i), c.meta->getScale(&st, i),
                              c.meta->getOffset(&st, i), c.meta->getNullOffset(&st, i)});
        comandos_[size_t(forma)] = std::move(c);
    }

    struct Comando;
    void Escreve(Comando& c, const std::vector<fb::Value>& valores) {
        for (size_t i = 0; i < c.cols.size(); ++i) {
            const Coluna& k = c.cols[i];
            const fb::Value& v = valores[i];
            unsigned char* p = c.buf.data() + k.offset;
            const int16_t nulo = v.isNull() ? -1 : 0;
            std::memcpy(c.buf.data() + k.nulo, &nulo, 2);
            if (v.isNull()) continue;
            switch (k.tipo) {
                case SQL_VARYING: {
                    const QByteArray b = text::Cp1252::encode(v.toString());
                    const uint16_t n = uint16_t(std::min<qsizetype>(b.size(), k.largura));
                    std::memcpy(p, &n, 2);
                    std::memcpy(p + 2, b.constData(), n);
                    break;
                }
                case SQL_TEXT: {
                    const QByteArray b = text::Cp1252::encode(v.toString());
                    std::memset(p, ' ', k.largura);
                    std::memcpy(p, b.constData(), std::min<size_t>(k.largura, size_t(b.size())));
                    break;
                }
                case SQL_SHORT: {
                    const int16_t x = int16_t(v.toDecimal(k.escala).value);
                    std::memcpy(p, &x, 2);
                    break;
                }
                case SQL_LONG: {
                    const int32_t x = int32_t(v.toDecimal(k.escala).value);
                    std::memcpy(p, &x, 4);
                    break;
                }
                case SQL_INT64: {
                    const int64_t x = v.toDecimal(k.escala).value;
                    std::memcpy(p, &x, 8);
                    break;
                }
                case SQL_DOUBLE: {
                    const double x = v.toDouble();
                    std::memcpy(p, &x, 8);
                    break;
                }
                default: throw std::runtime_error("tipo de coluna sem conversão na trena");
            }
        }
        Status st;
        c.stmt->execute(&st, tra_, c.meta, c.buf.data(), nullptr, nullptr);
    }

public:
    void MarcaNota() { Executa(salva_, "SAVEPOINT NOTA_XML"); }
    void ConfirmaNota() { Executa(solta_, "RELEASE SAVEPOINT NOTA_XML"); }
    void Confirma() {
        Status st;
        tra_->commitRetaining(&st);
    }

private:
    struct Coluna {
        unsigned tipo, largura;
        int escala;
        unsigned offset, nulo;
    };
    struct Comando {
        IStatement* stmt = nullptr;
        IMessageMetadata* meta = nullptr;
        std::vector<unsigned char> buf;
        std::vector<Coluna> cols;
    };
    void Executa(IStatement*& s, const char* sql) {
        Status st;
        if (!s) s = att_->prepare(&st, tra_, 0, sql, 3, 0);
        s->execute(&st, tra_, nullptr, nullptr, nullptr, nullptr);
    }
    IAttachment* att_;
    ITransaction* tra_;
    std::vector<FormaLinha> formas_;
    std::vector<Comando> comandos_;
    std::map<QString, int> indices_;
    IStatement* salva_ = nullptr;
    IStatement* solta_ = nullptr;
};

int NotasPara(int itens) { return itens == 1 ? 900 : itens == 10 ? 600 : 120; }

// The files of one run and the rows the import makes of them.
struct Lote {
    QTemporaryDir pasta;
    QStringList arquivos;
    qint64 bytes = 0;
    SinkComTipos memoria;
    size_t porNota = 0;
    Lote(int itens, int notas) {
        for (int n = 1; n <= notas; ++n) {
            const QString nome = QStringLiteral("nota%1.xml").arg(n, 5, 10, QLatin1Char('0'));
            QFile f(pasta.filePath(nome));
            f.open(QIODevice::WriteOnly);
            const std::string texto = NfeProcBench(itens * 100000 + n, itens);
            bytes += qint64(texto.size());
            f.write(texto.data(), qint64(texto.size()));
            arquivos << nome;
        }
        TNfeTxt2 nfe;
        ContextoImportacaoXml ctx(memoria, nfe);
        ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("memoria"));
        for (const QString& a : arquivos) {
            ctx.AtribuiArquivoAtualXml(pasta.path(), a);
            nfe.Limpa();
            ctx.ImportaArquivoXml();
        }
        porNota = (memoria.Linhas.size() - 1) / size_t(notas);  // without the batch row
    }
    size_t Linhas() const { return memoria.Linhas.size() - 1; }
};

// Seconds of the import of the whole batch into a store.
double TempoImportacao(const Lote& lote, ArmazemBench& a) {
    QElapsedTimer t;
    t.start();
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("bench"));
    for (const QString& arq : lote.arquivos) {
        ctx.AtribuiArquivoAtualXml(lote.pasta.path(), arq);
        ctx.Nfe().Limpa();
        ctx.ImportaArquivoXml();
    }
    ctx.ZeraImportacaoAtual();
    return double(t.nsecsElapsed()) / 1e9;
}

// Seconds of the yardstick over the same files into another store.
double TempoTrena(const Lote& lote, ArmazemBench& a) {
    Trena trena(a.xml->db, a.xml->tr);
    std::vector<int> comandos;
    for (size_t i = 1; i < lote.memoria.Linhas.size(); ++i) {
        const auto& l = lote.memoria.Linhas[i];
        comandos.push_back(trena.Forma(l.tabela, l.colunas, lote.memoria.tipos[i]));
    }
    const int porConfirmacao = a.xml->Importacao().NotasPorConfirmacao;
    QElapsedTimer t;
    t.start();
    size_t proxima = 1;
    int semConfirmar = 0;
    for (const QString& arq : lote.arquivos) {
        QFile f(lote.pasta.filePath(arq));
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        pugi::xml_document doc;
        doc.load_buffer(b.constData(), size_t(b.size()), pugi::parse_default | pugi::parse_declaration);
        benchmark::DoNotOptimize(doc.document_element());
        trena.MarcaNota();
        for (size_t i = 0; i < lote.porNota; ++i, ++proxima)
            trena.Grava(comandos[proxima - 1], lote.memoria.Linhas[proxima].valores);
        trena.ConfirmaNota();
        if (++semConfirmar >= porConfirmacao) {
            trena.Confirma();
            semConfirmar = 0;
        }
    }
    trena.Confirma();
    return double(t.nsecsElapsed()) / 1e9;
}

void Contadores(benchmark::State& state, const Lote& lote, int notas, double tImporta, double tTrena) {
    state.counters["notes/s"] = double(notas) / tImporta;
    state.counters["rows/s"] = double(lote.Linhas()) / tImporta;
    state.counters["rows/note"] = double(lote.porNota);
    state.counters["yard notes/s"] = double(notas) / tTrena;
    state.counters["yard rows/s"] = double(lote.Linhas()) / tTrena;
    state.counters["ratio"] = tTrena / tImporta;
    state.counters["100k min"] = 100000.0 * tImporta / notas / 60.0;
}

// The import and the yardstick over the same notes, each on a fresh store
// made with the options given; the import's time is the iteration's.
void ImportaAoLadoDaTrena(benchmark::State& state, const OpcoesArmazemBench& o, int itens, int notas) {
    Lote lote(itens, notas);
    double tImporta = 0, tTrena = 0;
    for (auto _ : state) {
        ArmazemBench importa(o), trena(o);
        if (!importa.xml->BancoConectado() || !trena.xml->BancoConectado()) {
            state.SkipWithError("store did not open");
            return;
        }
        tImporta = TempoImportacao(lote, importa);
        tTrena = TempoTrena(lote, trena);
        state.SetIterationTime(tImporta);
    }
    Contadores(state, lote, notas, tImporta, tTrena);
}

// Arguments: items per note; forced writes (1 on, as the program keeps
// them; 0 off).
void Importacao(benchmark::State& state) {
    const int itens = int(state.range(0));
    const int notas = NotasPara(itens);
    OpcoesArmazemBench o;
    o.gravacaoForcada = state.range(1) != 0;
    ImportaAoLadoDaTrena(state, o, itens, notas);
}

BENCHMARK(Importacao)
    ->ArgNames({"items", "forced"})
    ->ArgsProduct({{1, 10, 100}, {1, 0}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: page size of the database; pages of the page cache of its
// attachments (0: the engine's default). Forced writes on, notes of 10
// items.
void ImportacaoMotor(benchmark::State& state) {
    const int notas = NotasPara(10);
    OpcoesArmazemBench o;
    o.tamanhoPagina = int(state.range(0));
    o.paginasCache = int(state.range(1));
    ImportaAoLadoDaTrena(state, o, 10, notas);
}

BENCHMARK(ImportacaoMotor)
    ->ArgNames({"page", "cache"})
    ->ArgsProduct({{4096, 8192, 16384}, {0, 2048, 8192}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
