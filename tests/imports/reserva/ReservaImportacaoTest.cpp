// The hold an import takes on its store, on a real database file: one
// holder per store, stores apart from each other, letting go by hand or by
// going away, a database that cannot be reached, and nothing left behind.

#include "TestSupport.h"
#include "common/ReservaImportacao.h"
#include "fb/Query.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

class Reserva : public ::testing::Test {
protected:
    void SetUp() override {
        params.databaseName = pasta.file(S("HOLD.FDB"));
        params.password = S("masterkey");
        fb::Database db(params);
        db.Create();
        db.Close();
    }
    std::unique_ptr<ReservaImportacao> Nova(const char* armazem) {
        auto r = std::make_unique<ReservaImportacao>(params, S(armazem));
        r->SegundosEspera = 1;
        return r;
    }
    QString LinhasDaTabela(const char* tabela = "LOTES_ATIVOS") {
        fb::Database db(params);
        db.Open();
        fb::Query q(db);
        q.setSql(S("SELECT COUNT(*) FROM ") + S(tabela));
        q.Open();
        const QString n = q.Fields(0).AsString();
        q.Close();
        db.DefaultTransaction().Commit();
        db.Close();
        return n;
    }
    testsupport::TempFolder pasta;
    fb::ConnectParams params;
};

}  // namespace

TEST_F(Reserva, OneHolderPerStoreAndStoresApart) {
    auto sintegra = Nova("SINTEGRA");
    ASSERT_TRUE(sintegra->Reserva(S("arquivo JULHO.TXT"))) << sintegra->Motivo.toStdString();

    struct Caso {
        const char* armazem;
        bool toma;
    };
    // The same store (any case of its name) is refused; another store is not.
    for (const Caso& c : {Caso{"SINTEGRA", false}, Caso{"sintegra", false}, Caso{"ECF", true}, Caso{"ZUF", true}}) {
        auto outra = Nova(c.armazem);
        EXPECT_EQ(outra->Reserva(S("arquivo do outro")), c.toma) << c.armazem;
        if (c.toma) continue;
        EXPECT_FALSE(outra->Reservada());
        EXPECT_TRUE(outra->Motivo.startsWith(
            S("outra importação está em andamento neste banco de dados (arquivo JULHO.TXT, iniciada em ")))
            << outra->Motivo.toStdString();
        EXPECT_TRUE(outra->Motivo.endsWith(S("; tente de novo quando ela terminar"))) << outra->Motivo.toStdString();
    }
    EXPECT_TRUE(sintegra->Reservada());
    // The holder's mark of its run stays through the refusals.
    EXPECT_EQ(LinhasDaTabela("LOTES_EM_CURSO"), S("1"));
}

TEST_F(Reserva, LettingGoByHandOrByGoingAwayFreesTheStoreAndLeavesNoRow) {
    auto primeira = Nova("OS");
    ASSERT_TRUE(primeira->Reserva(S("arquivo A.OS")));
    // Taken again by its holder: still one hold, still refusing others.
    ASSERT_TRUE(primeira->Reserva(S("arquivo B.OS")));
    auto segunda = Nova("OS");
    EXPECT_FALSE(segunda->Reserva(S("arquivo C.OS")));
    EXPECT_TRUE(segunda->Motivo.contains(S("(arquivo B.OS, iniciada em "))) << segunda->Motivo.toStdString();

    primeira->Solta();
    EXPECT_FALSE(primeira->Reservada());
    ASSERT_TRUE(segunda->Reserva(S("arquivo C.OS"))) << segunda->Motivo.toStdString();
    // A holder that let go, by hand or by going away, was no interrupted run.
    EXPECT_EQ(segunda->Interrompida, QString());
    segunda.reset();
    auto terceira = Nova("OS");
    EXPECT_TRUE(terceira->Reserva(S("arquivo D.OS"))) << terceira->Motivo.toStdString();
    EXPECT_EQ(terceira->Interrompida, QString());
    terceira.reset();
    EXPECT_EQ(LinhasDaTabela(), S("0"));
    EXPECT_EQ(LinhasDaTabela("LOTES_EM_CURSO"), S("0"));
}

TEST_F(Reserva, ADatabaseThatCannotBeReachedIsSaidAndHoldsNothing) {
    fb::ConnectParams ausente = params;
    ausente.databaseName = pasta.file(S("NENHUM.FDB"));
    ReservaImportacao r(ausente, S("ECF"));
    EXPECT_FALSE(r.Reserva(S("arquivo X")));
    EXPECT_FALSE(r.Reservada());
    EXPECT_TRUE(r.Motivo.startsWith(S("a importação não pôde reservar o banco de dados: "))) << r.Motivo.toStdString();
    EXPECT_TRUE(r.Motivo.contains(S("NENHUM.FDB"))) << r.Motivo.toStdString();
}
