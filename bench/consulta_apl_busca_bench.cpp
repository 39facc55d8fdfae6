// "Busca" of the application query window's page of MVAs for entry NCMs:
// 5,000 grouped entries of an audit database checked against 2,000 MVA
// item NCMs of an application database (five digits each, "2" and four
// more; an entry NCM is "2", four digits cycling through 0000 to 3999 and
// "000", so half of the entries are covered), the kept groups written into
// the association table.
// - Busca itself, as the button runs it;
// - in interleaved pairs with it, a floor that shares no code with the
//   product, through the engine's API on the same two attachments: the
//   entries (read into memory before its clock, as the grid holds them
//   before the click), the MVA NCMs without their dots read once from the
//   application database, each entry's coverage decided in memory by the
//   same condition (its NCM without dots, not blank, begins with one of
//   them), the old rows deleted and the kept ones bound onto one INSERT
//   prepared once, keyed 1, 2, ..., the generator set on the last key, one
//   transaction on each database. It leaves out the list shown again after
//   the writing.
// Goal: Busca within 3 times the floor, by the median of the pairs.
#include "AplicacaoBench.h"
#include "AuditoriaBench.h"
#include "records/Geralbrevanton.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "common/Encerramento.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kEntradas = 5000;

struct Base : AplicacaoBench {
    QTemporaryDir pastaAud{QDir::tempPath() + "/brevanton-bench-aud-XXXXXX"};
    fb::Database aud;
    Tdmarquivos dmAud;
    std::unique_ptr<fb::Query> entradas;
    std::unique_ptr<ui::DataSource> fonte;
    std::unique_ptr<TFrConsultaApl> janela;
    QStringList mantidos;  // NCM of every entry a look-up keeps, in order

    // An entry as the floor keeps it in memory, in the bytes of the
    // connection's code page.
    struct Entrada {
        std::string ncm, cfop, cst;
        int64_t ano = 0, codMva = 0, quant = 0;
    };
    std::vector<Entrada> cruas;

    Base() {
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (1, 1, '2015-01-01', '2015-12-31', '2015'); "
            "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'GRUPO'); "
            "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'SUB'); "
            "WHILE (I < 2000) DO BEGIN "
            "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (:I + 1, 1, 'ITEM ' || :I); "
            "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (:I + 1, :I + 1, '2' || LPAD(:I, 4, '0')); "
            "I = I + 1; END END");
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        CriaAuditoriaBench(aud, pastaAud.path());
        aud.ExecuteImmediate(
            "CREATE TABLE AGRUPADAS (ORDEM INTEGER, NCM VARCHAR(24), ANO INTEGER, CFOP VARCHAR(4), "
            "CST VARCHAR(6), COD_MVA INTEGER, QUANT INTEGER)");
        aud.DefaultTransaction().CommitRetaining();
        aud.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE J INTEGER = 0; BEGIN WHILE (J < %1) DO BEGIN "
                                            "INSERT INTO AGRUPADAS VALUES (:J, '2' || LPAD(MOD(:J, 4000), 4, '0') || "
                                            "'000', 2023, '2102', '060', 0, :J); J = J + 1; END END")
                                 .arg(kEntradas));
        aud.DefaultTransaction().CommitRetaining();
        dmAud.AtribuiDb(&aud, &aud.DefaultTransaction());
        dmarquivos = &dmAud;
        dmarquivosapl = &dm;
        entradas = std::make_unique<fb::Query>(aud);
        entradas->setSql(QStringLiteral("SELECT NCM, ANO, CFOP, CST, COD_MVA, QUANT FROM AGRUPADAS ORDER BY ORDEM"));
        entradas->Open();
        for (entradas->First(); !entradas->Eof(); entradas->Next()) {
            const int ciclo = entradas->FieldByName(QStringLiteral("QUANT")).AsInteger() % 4000;
            if (ciclo < 2000) mantidos << entradas->FieldByName(QStringLiteral("NCM")).AsString();
        }
        {
            bench::ComandoCru::Estado st;
            Firebird::ITransaction* tr = aud.attachment()->startTransaction(&st, 0, nullptr);
            {
                bench::ComandoCru le(aud.attachment(), tr,
                                     "SELECT NCM, ANO, CFOP, CST, COD_MVA, QUANT FROM AGRUPADAS ORDER BY ORDEM");
                for (le.Abre(); le.Proxima();)
                    cruas.push_back({std::string(le.ColunaBytes(0)), std::string(le.ColunaBytes(2)),
                                     std::string(le.ColunaBytes(3)), le.ColunaInteiro(1), le.ColunaInteiro(4),
                                     le.ColunaInteiro(5)});
            }
            tr->commit(&st);
        }
        fonte = std::make_unique<ui::DataSource>(entradas.get());
        janela = std::make_unique<TFrConsultaApl>();
        janela->Grade(28)->setDataSource(fonte.get());
    }
    int Linhas() {
        aud.DefaultTransaction().CommitRetaining();
        fb::Query q(aud);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT105_AGRU_NCM2"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void ConfereMantidos() {
    Base& b = base();
    if (b.Linhas() != b.mantidos.size()) throw std::runtime_error("wrong count of kept groups");
}

// A transaction of the engine's own on an attachment; rolled back unless
// committed.
class TransacaoCrua {
public:
    explicit TransacaoCrua(Firebird::IAttachment* att) {
        bench::ComandoCru::Estado st;
        tra_ = att->startTransaction(&st, 0, nullptr);
    }
    ~TransacaoCrua() {
        if (!tra_) return;
        bench::ComandoCru::Estado st;
        try {
            tra_->rollback(&st);
        } catch (const Firebird::FbException&) {
        }
    }
    TransacaoCrua(const TransacaoCrua&) = delete;
    TransacaoCrua& operator=(const TransacaoCrua&) = delete;
    Firebird::ITransaction* tra() const { return tra_; }
    void Confirma() {
        bench::ComandoCru::Estado st;
        tra_->commit(&st);
        tra_ = nullptr;
    }

private:
    Firebird::ITransaction* tra_ = nullptr;
};

// The floor: the look-ups and the writing of the kept groups.
void Piso() {
    Base& b = base();
    TransacaoCrua apl(b.db.attachment()), aud(b.aud.attachment());
    int chave = 0;
    {
        // The product's condition: the entry's NCM without its dots starts
        // with an item's NCM without its dots, not empty.
        std::unordered_set<std::string> ncms;
        std::size_t maisLongo = 0;
        {
            bench::ComandoCru le(b.db.attachment(), apl.tra(),
                                 "SELECT REPLACE(A.NCM, '.', '') FROM AA0145MVA_IT_NCM A "
                                 "WHERE REPLACE(A.NCM, '.', '') <> ''");
            for (le.Abre(); le.Proxima();) {
                std::string d(le.ColunaBytes(0));
                maisLongo = std::max(maisLongo, d.size());
                ncms.insert(std::move(d));
            }
        }
        const auto cobre = [&](const std::string& semPontos) {
            if (std::all_of(semPontos.begin(), semPontos.end(), [](char c) { return uint8_t(c) <= 32; }))
                return false;
            for (std::size_t n = 1; n <= std::min(maisLongo, semPontos.size()); ++n)
                if (ncms.count(semPontos.substr(0, n))) return true;
            return false;
        };
        bench::ComandoCru(b.aud.attachment(), aud.tra(), "DELETE FROM AUD_ENT105_AGRU_NCM2").Executa();
        bench::ComandoCru insere(b.aud.attachment(), aud.tra(),
                                 "INSERT INTO AUD_ENT105_AGRU_NCM2 ( CODIGO, NCM, ANO, CFOP, CST, COD_MVA, QUANT ) "
                                 "VALUES ( ?, ?, ?, ?, ?, ?, ? )");
        std::string semPontos;
        for (const Base::Entrada& e : b.cruas) {
            semPontos.clear();
            for (const char c : e.ncm)
                if (c != '.') semPontos += c;
            if (!cobre(semPontos)) continue;
            insere.Inteiro(0, ++chave);
            insere.Texto(1, e.ncm);
            insere.Inteiro(2, e.ano);
            insere.Texto(3, e.cfop);
            insere.Texto(4, e.cst);
            insere.Inteiro(5, e.codMva);
            insere.Inteiro(6, e.quant);
            insere.Executa();
        }
        bench::ComandoCru(b.aud.attachment(), aud.tra(),
                          "SET GENERATOR GEN_AUD_ENT105_AGRU_NCM2 TO " + std::to_string(chave))
            .Executa();
    }
    aud.Confirma();
    apl.Confirma();
}

const bool kPares = bench::RegistraPares({
    .meta = "Busca",
    .produto = {"Busca", [] { consulta::QueryPool::LiberaGrade(base().janela->GradeAssociacao28); },
                [] { base().janela->BuscaAssociacaoClick(); }, ConfereMantidos},
    .piso = {"NcmsEmMemoriaEInsercoesCruas", [] { consulta::QueryPool::LiberaGrade(base().janela->GradeAssociacao28); },
             Piso, ConfereMantidos},
    .objetivo = 3,
});

}  // namespace
