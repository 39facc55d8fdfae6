// The preparation pages of the NCM register window on a temporary
// application database: each routine that writes behind the maintenance
// access code, in one transaction, leaving out or refusing what it cannot
// take. Dialogs and the access code come from the script.

#include "RegisterFixture.h"

#include "common/IniAplicacao.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "registers/TFrCadNcm.h"
#include "ui/DBGrid.h"

#include <QMap>

#include <memory>

namespace {

// The case matters: one test below types the same code with a small m and expects a refusal.
const QString kCodigo = QStringLiteral("Manut#1");

// Each test fills the source tables, shows a consultation through one of the window's Mostra
// methods, scripts the dialog answers in the order they will be asked, calls the button's handler
// and compares whole tables as text. The consultation has to be shown after the rows are in place,
// since the routines work from what it lists.
class NcmPreparacaoTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // Whole tables are compared further down, so rows that came with the database would spoil
        // the expected lists.
        for (const char* t : {"AA0129NCM_CADNCM", "AA0122NCM_POSICOES", "AA0121NCM_CAPITULOS",
                              "AA0123NCM_SUBPOSICOES", "AA0124NCM_ITENS"})
            Sql(QStringLiteral("DELETE FROM ") + t);
        // With both generators at 0 the first generated key is 1, which lets tests expect exact
        // keys.
        Sql("SET GENERATOR GEN_AA0123NCM_SUBPOSICOES TO 0");
        Sql("SET GENERATOR GEN_AA0124NCM_ITENS TO 0");
        // The one chapter on file: a new position 0101 has to find it through its first two digits
        // and carry its key, 1.
        Sql("INSERT INTO AA0121NCM_CAPITULOS VALUES (1, 1, '01', 'Animais vivos')");
        // The global only borrows the pointer while the fixture owns the file object, so the
        // former value is kept for TearDown to put back; otherwise the global would dangle after
        // the test.
        anterior = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(programa->file(QStringLiteral("Brevanton2.cfg")));
        ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), kCodigo);
        IniAplicacao = ini.get();
        w = std::make_unique<TFrCadNcm>();
    }
    void TearDown() override {
        // The window goes first, while the configuration and the database it was built on still
        // exist.
        w.reset();
        IniAplicacao = anterior;
        RegisterTest::TearDown();
    }
    // The texts go straight into an SQL literal, so an apostrophe in either would break the
    // statement.
    void Unificado(const char* codigo, const char* descricao) {
        Sql(QStringLiteral("INSERT INTO AA0129NCM_CADNCM VALUES ('") + QString::fromUtf8(codigo) + "', '" +
            QString::fromUtf8(descricao) + "')");
    }
    // Gives one string per row, its fields joined by a bar in column order: (101, 1, '0101',
    // 'Cavalos') reads "101|1|0101|Cavalos". It reads in the database's default transaction.
    QStringList Linhas(const QString& select) {
        QStringList r;
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(select);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
            r << c.join('|');
        }
        return r;
    }
    QStringList Posicoes() { return Linhas("SELECT * FROM AA0122NCM_POSICOES ORDER BY CODIGO"); }
    QStringList Subposicoes() { return Linhas("SELECT * FROM AA0123NCM_SUBPOSICOES ORDER BY CODIGO"); }
    QStringList Itens() { return Linhas("SELECT * FROM AA0124NCM_ITENS ORDER BY CODIGO"); }

    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anterior = nullptr;
    std::unique_ptr<TFrCadNcm> w;
};

TEST_F(NcmPreparacaoTest, MissingPositionsAreInsertedOnceAndCodesWithoutFourDigitsNamed) {
    Unificado("010121", "Reprodutores");  // both lack position 0101
    Unificado("010129", "Outros");
    Unificado("AB1234", "Sem algarismos");
    w->MostraBaseSubPosicoes("6", QString());
    dialogs.answerPassword(kCodigo);
    w->Button62Click();
    // 010121 and 010129 share the digits 0101, so a single row is expected, with key 101 and a
    // filler description. AB1234 is reported without holding back that insert.
    EXPECT_EQ(Posicoes(), QStringList{"101|1|0101|xxxx"});
    EXPECT_EQ(dialogs.messages(),
              QStringList{"códigos que não começam por quatro algarismos, deixados de fora: AB1234"});
    // The consultation read again now finds the position.
    fb::Query* q = w->DBGrid9->DataSet();
    ASSERT_TRUE(q);
    q->First();
    EXPECT_EQ(q->FieldByName("COD_POSICAO").AsString(), "101");
}

TEST_F(NcmPreparacaoTest, SubPositionsComeInOnceHoweverOftenTheRoutineRuns) {
    Sql("INSERT INTO AA0122NCM_POSICOES VALUES (101, 1, '0101', 'Cavalos')");
    // The trailing spaces are deliberate: the stored description is expected without them.
    Unificado("010121", "Reprodutores  ");
    Unificado("010129", "Outros");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // Read again on each pass, so that the second one sees the sub-positions already stored
        // and finds 0 to add.
        w->MostraBaseSubPosicoes("6", QString());
        dialogs.clear();
        dialogs.answerPassword(kCodigo).answerYes();
        w->Button64Click();
        EXPECT_EQ(dialogs.messages(),
                  QStringList{vez == 1 ? "operação concluída com [2] alterações" : "operação concluída com [0] alterações"});
        EXPECT_EQ(Subposicoes(), (QStringList{"1|101|010121|Reprodutores", "2|101|010129|Outros"}));
    }

    // Emptied with its generator: the next key is 1 again.
    dialogs.clear();
    dialogs.answerPassword(kCodigo).answerYes();
    w->Button67Click();
    EXPECT_TRUE(Subposicoes().isEmpty());
    EXPECT_EQ(Generator("AA0123NCM_SUBPOSICOES"), 0);
}

TEST_F(NcmPreparacaoTest, TheItemsAreRebuiltInTheConsultationsOrderOrNotAtAll) {
    Sql("INSERT INTO AA0122NCM_POSICOES VALUES (101, 1, '0101', 'Cavalos')");
    // An item finds its sub-position by its first six digits: 0101211 and 0101219 lead to 010121,
    // key 7, while 0101290 would need 010129, which is not on file.
    Sql("INSERT INTO AA0123NCM_SUBPOSICOES VALUES (7, 101, '010121', 'Reprodutores')");
    // This old row shows whether the table was touched: it must outlive each refusal and be gone
    // after the rebuild.
    Sql("INSERT INTO AA0124NCM_ITENS VALUES (40, 7, '0101219', 'Antigo')");
    Unificado("0101211", "Prenhes");
    Unificado("0101219", "Outros ");
    Unificado("0101290", "Sem sub-posição");
    const QStringList antes = Itens();
    w->MostraBaseItens(QString());
    dialogs.answerPassword(kCodigo).answerYes();
    w->Button60Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"códigos sem sub-posição cadastrada; a tabela de ítens não foi alterada: 0101290"});
    EXPECT_EQ(Itens(), antes);

    // A No at either question of the emptying leaves the items alone.
    Sql("DELETE FROM AA0129NCM_CADNCM WHERE CODIGO = '0101290'");
    Unificado("0101212", "Com cria");
    w->MostraBaseItens(QString());
    // Round 1 answers yes, no; round 2 answers yes, yes, no. Each of the two emptying questions
    // thus gets the No once.
    for (int naoNa = 1; naoNa <= 2; ++naoNa) {
        SCOPED_TRACE(naoNa);
        dialogs.clear();
        dialogs.answerPassword(kCodigo).answerYes();  // the routine's own question
        if (naoNa == 2) dialogs.answerYes();
        dialogs.answerNo();
        w->Button60Click();
        // No answer left over proves the routine got as far as the question meant to receive the
        // No.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_EQ(dialogs.messages(), QStringList{"CUIDADO!!!"});
        EXPECT_EQ(Itens(), antes);
    }
    // The keys follow the rows as the consultation lists them.
    QStringList esperado;
    const QMap<QString, QString> descricoes{{"0101211", "Prenhes"}, {"0101212", "Com cria"}, {"0101219", "Outros"}};
    // The expected rows are taken from the grid's own dataset before the click, so the test does
    // not fix an order itself: the first row listed gets key 1, the next key 2.
    fb::Query* q = w->DBGrid11->DataSet();
    ASSERT_TRUE(q);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString codigo = q->FieldByName("CODIGO").AsString();
        esperado << QString::number(esperado.size() + 1) + "|7|" + codigo + "|" + descricoes.value(codigo);
    }
    // Without this check an empty consultation would let an empty table pass.
    ASSERT_EQ(esperado.size(), 3);
    dialogs.clear();
    dialogs.answerPassword(kCodigo).answerYes().answerYes().answerYes();
    w->Button60Click();
    EXPECT_EQ(Itens(), esperado);
    EXPECT_EQ(Generator("AA0124NCM_ITENS"), 3);
}

TEST_F(NcmPreparacaoTest, TheGapsAboveTheSubItemsAreFilledTogetherOrNotAtAll) {
    Sql("INSERT INTO AA0122NCM_POSICOES VALUES (101, 1, '0101', 'Cavalos')");
    Sql("INSERT INTO AA0123NCM_SUBPOSICOES VALUES (7, 101, '01012', 'Cavalos reprodutores')");
    // Moved past the key inserted by hand, so that a generated key cannot collide with 7.
    Sql("SET GENERATOR GEN_AA0123NCM_SUBPOSICOES TO 7");
    Sql("SET GENERATOR GEN_AA0124NCM_ITENS TO 20");
    Unificado("01012100", "Prenhes");      // lacks sub-position 010121 and item 0101210
    Unificado("01012110", "Com cria");     // the same sub-position, item 0101211
    Unificado("99990000", "Sem posição");  // no position 9999: named, left out
    // Sub-position 7 stays because its description is the one the new rows inherit. The
    // consultation is read last, once the deletions are done.
    const auto prepara = [this] {
        Sql("DELETE FROM AA0123NCM_SUBPOSICOES WHERE CODIGO <> 7");
        Sql("DELETE FROM AA0124NCM_ITENS");
        w->MostraBaseSubItens(QString());
    };
    // No to the statements: nothing is written.
    prepara();
    dialogs.answerPassword(kCodigo).answerNo();
    w->Button69Click();
    ASSERT_EQ(dialogs.questions().size(), 1);
    // Three statements: one sub-position, 010121, shared by both codes, and the items 0101210 and
    // 0101211.
    EXPECT_EQ(dialogs.questions().value(0).count("INSERT INTO"), 3) << dialogs.questions().value(0).toStdString();
    EXPECT_EQ(dialogs.messages(), QStringList{"códigos sem posição cadastrada, deixados de fora: 99990000"});
    EXPECT_EQ(Subposicoes(), QStringList{"7|101|01012|Cavalos reprodutores"});
    EXPECT_TRUE(Itens().isEmpty());

    // Yes: one sub-position under the position, described as its five-digit
    // parent, and an item under it for each seven-digit code.
    prepara();
    dialogs.clear();
    dialogs.answerPassword(kCodigo).answerYes();
    w->Button69Click();
    const QStringList subs = Subposicoes();
    ASSERT_EQ(subs.size(), 2);
    // The key is read back rather than assumed; the items must point to whatever was generated.
    const QString chave = subs.value(1).section('|', 0, 0);
    EXPECT_EQ(subs.value(1).section('|', 1), "101|010121|Cavalos reprodutores");
    const QStringList itens = Itens();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens.value(0).section('|', 1), chave + "|0101210|Cavalos reprodutores");
    EXPECT_EQ(itens.value(1).section('|', 1), chave + "|0101211|Cavalos reprodutores");
    EXPECT_GT(itens.value(0).section('|', 0, 0).toInt(), 20) << "new keys come from the items' generator";

    // Nothing missing any more: nothing is asked.
    w->MostraBaseSubItens(QString());
    dialogs.clear();
    // Code 99990000 is still without a position, yet it must not raise a question.
    dialogs.answerPassword(kCodigo);
    w->Button69Click();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Itens().size(), 2);
}

TEST_F(NcmPreparacaoTest, AWrongOrMissingAccessCodeAsksNothingMoreAndChangesNothing) {
    Sql("INSERT INTO AA0122NCM_POSICOES VALUES (101, 1, '0101', 'Cavalos')");
    Sql("INSERT INTO AA0123NCM_SUBPOSICOES VALUES (7, 101, '010121', 'Reprodutores')");
    // Gives the routines work to do (position 0201 and an item are lacking), so unchanged tables
    // mean a refusal and not an idle run.
    Unificado("020110", "Carcaças");
    Unificado("0101211", "Prenhes");
    w->MostraBaseSubPosicoes("6", QString());
    w->MostraBaseItens(QString());
    const QStringList antes = Posicoes() + Subposicoes() + Itens();
    Unificado("01012100", "Prenhes");
    w->MostraBaseSubItens(QString());
    void (TFrCadNcm::*rotinas[])() = {&TFrCadNcm::Button62Click, &TFrCadNcm::Button64Click,
                                      &TFrCadNcm::Button67Click, &TFrCadNcm::Button60Click,
                                      &TFrCadNcm::Button69Click};
    for (auto rotina : rotinas) {
        dialogs.clear();
        dialogs.answerPassword("manut#1");
        (w.get()->*rotina)();
        // Counts every dialog, so a question or message after the wrong code would fail here.
        EXPECT_EQ(dialogs.shown().size(), 1) << "only the prompt";
        EXPECT_EQ(Posicoes() + Subposicoes() + Itens(), antes);
    }
    ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QString());
    for (auto rotina : rotinas) {
        // No answer is scripted, since the one dialog expected is a message and not the prompt.
        dialogs.clear();
        (w.get()->*rotina)();
        ASSERT_EQ(dialogs.shown().size(), 1) << "only the message naming the setting";
        EXPECT_TRUE(dialogs.messages().value(0).contains("SENHA_MANUTENCAO"));
        EXPECT_EQ(Posicoes() + Subposicoes() + Itens(), antes);
    }
}

}  // namespace
