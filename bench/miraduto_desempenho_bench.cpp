// The work-performance comparison and its lists on a control database of
// 100,000 stored notes (about 10 KB of text each) and 100,000 entries keys
// over 20 CNPJs, each in interleaved pairs with a floor that shares no code
// with the product: the same statements, each prepared through the engine's
// API on the same attachment and transaction, every row fetched to the last.
//
// - comparison: CsResumoXmlRegs with both boxes clear, walked to its end;
// - drill-down: the seven lists of one CNPJ and month, each walked and
//   counted as the detail page does;
// - keys without file: CsChavesSemXml of one CNPJ and year.
// Goal: each list's time within three times the floor's (the floor at least
// a third of the list's pace), by the median of the pairs.
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kNotas = 100000;
constexpr int kChaves = 100000;
constexpr int kCnpjs = 20;

QString Cnpj(int i) { return QString::number(11222333000100LL + 1000 * i); }
QString Chave(int i) { return QStringLiteral("29190311222333000181550010%1").arg(i, 18, 10, QLatin1Char('0')); }

struct Controle {
    QTemporaryDir programa{QDir::tempPath() + "/brevanton-bench-mird-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<miraduto::TIbTabMiraduto> ibTab;
    std::unique_ptr<miraduto::Tdmdb> db;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    Controle() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        ibTab = std::make_unique<miraduto::TIbTabMiraduto>();
        miraduto::IbTabMiraduto = ibTab.get();
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*db);
        miraduto::dmarquivos = m.get();
        miraduto::ServicoAtual.Estab.CNPJ = Cnpj(0);
        miraduto::ServicoAtual.Exerc.DATAINICIO = QStringLiteral("01/01/2019");
    }
    ~Controle() {
        m.reset();
        miraduto::dmarquivos = nullptr;
        db->FechaBancoDeDados();
        db.reset();
        miraduto::dmdb = nullptr;
        ibTab.reset();
        miraduto::IbTabMiraduto = nullptr;
    }
    void Preenche() {
        QByteArray texto(10 * 1024, 'x');
        fb::Query nota(db->db, &db->tr);
        nota.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                   "MES_EMISSAO, TEXTO, CHAVE2) VALUES (:CHAVE, :EMIT, :DEST, :DATA, 2019, :MES, :TEXTO, "
                                   ":CHAVE2)"));
        for (int i = 0; i < kNotas; ++i) {
            const QDate d(2019, 1 + i % 12, 1 + i % 28);
            texto.replace(0, 10, QByteArray::number(1000000000 + i));
            nota.ParamByName("CHAVE").setAsString(Chave(i));
            nota.ParamByName("EMIT").setAsInteger(Cnpj(i % kCnpjs).toLongLong());
            nota.ParamByName("DEST").setAsInteger(Cnpj((i / kCnpjs) % kCnpjs).toLongLong());
            nota.ParamByName("DATA").setAsDate(d);
            nota.ParamByName("MES").setAsInteger(d.month());
            nota.ParamByName("TEXTO").setAsBlob(texto);
            nota.ParamByName("CHAVE2").setAsString("NFe" + Chave(i));
            nota.ExecSQL();
            if (i % 5000 == 4999) db->CommitRetaining();
        }
        fb::Query chave(db->db, &db->tr);
        chave.setSql(QStringLiteral("INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES) VALUES (:CHAVE, :CNPJ, 2019, :MES)"));
        for (int i = 0; i < kChaves; ++i) {
            // Half the keys have a stored note.
            chave.ParamByName("CHAVE").setAsString(Chave(i + kNotas / 2));
            chave.ParamByName("CNPJ").setAsInteger(Cnpj(i % kCnpjs).toLongLong());
            chave.ParamByName("MES").setAsInteger(1 + i % 12);
            chave.ExecSQL();
        }
        db->CommitRetaining();
    }
};

// Walks a list as a grid and its count do, then gives it back; the
// statement's text is kept for the bare reading.
int Percorre(ui::DataSource* ds, QStringList& textos) {
    fb::Query* q = ds->DataSet();
    int n = 0;
    for (q->First(); !q->Eof(); q->Next()) ++n;
    q->First();
    textos << q->SQL().join(QLatin1Char('\n'));
    miraduto::dmarquivos->FechaQueryGenerico(q);
    return n;
}

Controle& controle() {
    static Controle* c = [] {
        Controle& novo = bench::Unico<Controle>();
        novo.Preenche();
        return &novo;
    }();
    return *c;
}

// One list of the page: walks it as the page does and gives its rows, with
// the statements it ran.
using Lista = std::function<int(QStringList&)>;

struct Caso {
    Lista lista;
    QStringList textos;  // the statements of the list, taken at its first walk
    int linhas = -1;     // the rows of the list's last walk
    int linhasPiso = -1;  // the rows of the floor's last fetch
};

// The floor: every statement's rows fetched to the last one, on the same
// attachment and transaction.
int Piso(const QStringList& textos) {
    Controle& c = controle();
    if (!c.db->tr.InTransaction()) c.db->tr.StartTransaction();
    int64_t n = 0;
    for (const QString& t : textos) {
        // The text in the connection's code page.
        bench::ComandoCru q(c.db->db.attachment(), c.db->tr.handle(), t.toLatin1().toStdString());
        n += q.ContaLinhas();
    }
    return int(n);
}

bool Registra(const char* nome, Lista lista) {
    auto caso = std::make_shared<Caso>();
    caso->lista = std::move(lista);
    const auto textos = [caso] {
        if (caso->textos.isEmpty()) {
            controle();
            QStringList t;
            caso->lista(t);
            caso->textos = t;
        }
    };
    const auto confere = [caso, nome = std::string(nome)] {
        if (caso->linhas >= 0 && caso->linhasPiso >= 0 && caso->linhas != caso->linhasPiso)
            throw std::runtime_error(nome + ": the list walked " + std::to_string(caso->linhas) + " rows, the floor " +
                                     std::to_string(caso->linhasPiso));
    };
    return bench::RegistraPares({
        .meta = std::string("DesempenhoBench/") + nome,
        .produto = {nome, textos,
                    [caso] {
                        QStringList t;
                        caso->linhas = caso->lista(t);
                    },
                    confere},
        .piso = {"LeituraCrua", textos,
                 [caso] { caso->linhasPiso = Piso(caso->textos); }, confere},
        .objetivo = 3,
        .pares = 7,
        .relogio = bench::Relogio::Parede,
    });
}

const QString kCnpj = Cnpj(0);

const bool kComparacao = Registra("comparison", [](QStringList& t) {
    return Percorre(controle().m->CsResumoXmlRegs(QString(), QString()), t);
});

const bool kDetalhe = Registra("drilldown", [](QStringList& t) {
    miraduto::Tdmarquivos& m = *controle().m;
    const QString& cnpj = kCnpj;
    const QString ano = QStringLiteral("2019"), mes = QStringLiteral("3");
    return Percorre(m.CsChavesSemXml(cnpj, ano, QString(), QString(), QString()), t) +
           Percorre(m.CsXmlsSemChavesSefaz(cnpj, ano, QString()), t) + Percorre(m.CsRegXmlEmit(cnpj, ano, mes, QString()), t) +
           Percorre(m.CsRegXmlDest(cnpj, ano, mes, QString()), t) + Percorre(m.CsRegChavesSefaz(cnpj, ano, mes, QString()), t) +
           Percorre(m.CsPlanSefazENTSemArqXml(cnpj, ano, mes, false, QString()), t) +
           Percorre(m.CsPlanSefazSAISemArqXml(cnpj, ano, mes, false, QString()), t);
});

const bool kChavesSemArquivo = Registra("keys without file", [](QStringList& t) {
    return Percorre(controle().m->CsChavesSemXml(kCnpj, QStringLiteral("2019"), QString(), QString(), QString()), t);
});

}  // namespace
