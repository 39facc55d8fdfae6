// The preparation pages of the NCM register window: they build lower levels
// of the tree from the codes of the unified table.
//
// Every routine that writes asks for the maintenance access code first and
// writes in one transaction of its own: what it cannot take is named and
// left out, or refuses the whole routine before anything changes.

#include "registers/TFrCadNcm.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrPergunta.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QMap>
#include <QPushButton>
#include <QSet>

using namespace Geralbrevanton;

namespace {

// Throws instead of returning null, so callers can use the reference and its db() at once. The
// missing module and the closed database get separate messages.
Tdmarquivosapl& ModuloPrep() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    if (!dmarquivosapl->db()) throw Rotinasgerais::Erro(QStringLiteral("banco de dados da aplicação não está aberto"));
    return *dmarquivosapl;
}

// One consultation row held as text. paiNulo is kept apart from pai because AsString alone would
// not tell a NULL parent from a blank one, and the routines below decide on that difference.
struct LinhaConsulta {
    QString codigo, descricao, pai;
    bool paiNulo = true;
};

// The rows of a consultation grid: the code, the description and the column
// that names the parent.
QList<LinhaConsulta> LinhasDaGrade(ui::DBGrid* grade, const QString& colunaPai) {
    // A grid without a data source, without a query or with a closed query gives an empty list,
    // not an error.
    QList<LinhaConsulta> r;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) return r;
    // The rows are copied out, so callers can check them, write and reopen the grid without
    // reading from a moving cursor. The code is trimmed here because Button62Click counts
    // characters from its start; the description stays as stored and is trimmed by the routines
    // that write it.
    fb::ForEachRow(*q, [&](const fb::Query& l) {
        LinhaConsulta x;
        x.codigo = Rotinasgerais::Trim(l.FieldByName(QStringLiteral("CODIGO")).AsString());
        x.descricao = l.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        x.paiNulo = l.FieldByName(colunaPai).IsNull();
        x.pai = l.FieldByName(colunaPai).AsString();
        r << x;
    });
    return r;
}

// Accepts only the ASCII digits 0 to 9, not the digits of other scripts that QChar::isDigit would
// let through. Empty text is refused, and "01A1" fails at the A.
bool Algarismos(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// An int argument widens to qint64 on the way in, so keys and parent codes are bound as 64-bit
// integers whatever the caller holds.
fb::Value Inteiro(qint64 n) { return fb::Value(fb::Value::Storage(int64_t(n))); }
fb::Value Texto(const QString& t) { return fb::Value(fb::Value::Storage(t)); }

// Runs corpo in a transaction of its own on the application database.
void EmUmaTransacao(const std::function<void(fb::Database&, fb::Transaction&)>& corpo) {
    // The module is checked before the transaction is opened. corpo must pass the tr it receives
    // to each statement, or that statement falls outside the unit.
    fb::Database& db = *ModuloPrep().db();
    Rotinasfirebird::EmTransacaoPropria(db, [&](fb::Transaction& tr) { corpo(db, tr); });
}

void GradeNoInicio(ui::DBGrid* grade) {
    if (fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr)
        if (q->Active()) q->First();
}

}  // namespace

// Ties the page's buttons to their handlers by object name, so the buttons must already exist as
// children of the window. Call it once: a second call would connect the lambdas again, and one
// click would run its handler twice.
void TFrCadNcm::montaPreparacao() {
    const std::pair<const char*, void (TFrCadNcm::*)()> botoes[] = {
        {"Button65", &TFrCadNcm::Button65Click}, {"Button66", &TFrCadNcm::Button66Click},
        {"Button62", &TFrCadNcm::Button62Click}, {"Button64", &TFrCadNcm::Button64Click},
        {"Button63", &TFrCadNcm::Button63Click}, {"Button67", &TFrCadNcm::Button67Click},
        {"Button59", &TFrCadNcm::Button59Click}, {"Button60", &TFrCadNcm::Button60Click},
        {"Button61", &TFrCadNcm::Button61Click}, {"Button69", &TFrCadNcm::Button69Click},
    };
    for (const auto& [nome, h] : botoes) {
        auto* b = findChild<QPushButton*>(QString::fromLatin1(nome));
        // A name with no button in the form is passed over, and the remaining ones are still
        // connected.
        if (!b) continue;
        SemAcao.removeAll(b);
        // h is copied into the lambda because the table of handlers is local and is gone by the
        // time a button is clicked. The handler runs inside ExecutaTratando rather than straight
        // from the signal.
        connect(b, &QPushButton::clicked, this, [this, h = h] { registros::ExecutaTratando([this, h] { (this->*h)(); }); });
    }
}

void TFrCadNcm::Button65Click() { MostraBaseSubPosicoes(QStringLiteral("6"), QString()); }
void TFrCadNcm::Button66Click() { MostraBaseSubPosicoes(QStringLiteral("5"), QString()); }
void TFrCadNcm::Button63Click() { MostraSubPosicoesTodas(QString()); }
void TFrCadNcm::Button59Click() { MostraItensTodos(QString()); }
void TFrCadNcm::Button61Click() { MostraSubItensTodos(QString()); }

// Creates the positions that the rows of DBGrid9 lack, taking each from the first four digits of
// the row's code. Rows whose COD_POSICAO is filled are ignored.
void TFrCadNcm::Button62Click() {
    if (!AcessoManutencaoLiberado()) return;
    // Each missing position once, however many codes lack it; a code that
    // does not begin with four digits names no position.
    QStringList semPosicao;
    QList<int> posicoes;
    QSet<int> vistas;
    for (const LinhaConsulta& l : LinhasDaGrade(DBGrid9, QStringLiteral("COD_POSICAO"))) {
        if (!l.paiNulo) continue;
        // left(4) returns the whole text when it is shorter, so the size has to be tested as well
        // as the digits: "010" is all digits but names no position.
        const QString p = l.codigo.left(4);
        if (p.size() < 4 || !Algarismos(p)) {
            semPosicao << l.codigo;
            continue;
        }
        // The set finds repeats while the list keeps the grid's order. Codes 010121 and 010129
        // both give 101, which is listed once.
        if (!vistas.contains(p.toInt())) posicoes << p.toInt();
        vistas.insert(p.toInt());
    }
    if (!posicoes.isEmpty()) {
        EmUmaTransacao([&posicoes](fb::Database& db, fb::Transaction& tr) {
            fb::BoundCommand insere(db, tr,
                                    QStringLiteral("INSERT INTO ") + AA0122NCM_POSICOES +
                                        QStringLiteral(" (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) VALUES (?, ?, ?, ?)"));
            for (int p : posicoes) {
                // The number lost its leading zeros in toInt, and they must be back before the
                // chapter is cut. For 101 the text is "0101", giving chapter 1, key 101 and
                // COD_NCM "0101"; cutting "101" directly would give chapter 10.
                const QString codigo = QString::number(p).rightJustified(4, QLatin1Char('0'));
                insere.Execute({Inteiro(p), Inteiro(codigo.left(2).toInt()), Texto(codigo), Texto(QStringLiteral("xxxx"))});
            }
        });
        MostraBaseSubPosicoes(QStringLiteral("6"), QString());
    } else {
        GradeNoInicio(DBGrid9);
    }
    // Shown after the transaction has ended, so an open message box does not keep it waiting.
    if (!semPosicao.isEmpty())
        ui::ShowMessage(QStringLiteral("códigos que não começam por quatro algarismos, deixados de fora: ") +
                        semPosicao.join(QStringLiteral(", ")));
}

// Copies the rows of DBGrid9 into the sub-position table. The rows to write are chosen before the
// transaction, and with none chosen no transaction is opened.
void TFrCadNcm::Button64Click() {
    if (!AcessoManutencaoLiberado()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("esta rotina preencherá a tabela NCM SUB-POSIÇÕES com os dados da "
                                                "consulta abaixo. É isso que você pretente")))
        return;
    Tdmarquivosapl& dm = ModuloPrep();
    // Codes already in the table (by COD_NCM) are not written again.
    QList<LinhaConsulta> novas;
    for (const LinhaConsulta& l : LinhasDaGrade(DBGrid9, QStringLiteral("COD_POSICAO")))
        if (dm.NcmSubPosNaoCadastrada(l.codigo)) novas << l;
    int conta = 0;
    if (!novas.isEmpty()) {
        EmUmaTransacao([&](fb::Database& db, fb::Transaction& tr) {
            fb::BoundCommand insere(db, tr,
                                    QStringLiteral("INSERT INTO ") + AA0123NCM_SUBPOSICOES +
                                        QStringLiteral(" (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) VALUES (?, ?, ?, ?)"));
            for (const LinhaConsulta& l : std::as_const(novas)) {
                const int chave = dm.ProximoCodigo(AA0123NCM_SUBPOSICOES);
                // A row without a position is still written, with an empty value as its parent,
                // unlike Button60Click, which refuses the whole run in that case.
                insere.Execute({Inteiro(chave), l.paiNulo ? fb::Value() : Inteiro(l.pai.toLongLong()), Texto(l.codigo),
                                Texto(Rotinasgerais::Trim(l.descricao))});
                // Counted after Execute returns, so an insert that throws is not included.
                ++conta;
            }
        });
    }
    if (conta != 0) MostraBaseSubPosicoes(QStringLiteral("5"), QString());
    else GradeNoInicio(DBGrid9);
    ui::ShowMessage(QStringLiteral("operação concluída com [") + QString::number(conta) + QStringLiteral("] alterações"));
}

void TFrCadNcm::Button67Click() {
    if (!AcessoManutencaoLiberado()) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("pretente esvaziar a tabela de SUB-POSIÇÕES DO NCM"))) return;
    EmUmaTransacao([](fb::Database& db, fb::Transaction& tr) {
        // The rows go before the generator returns to zero: with rows still there, restarted
        // numbering would meet their keys. From zero, a step of one yields 1.
        db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + AA0123NCM_SUBPOSICOES, &tr);
        db.ExecuteImmediate(QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(AA0123NCM_SUBPOSICOES) +
                                QStringLiteral(" TO 0"),
                            &tr);
    });
    MostraSubPosicoesTodas(QString());
}

void TFrCadNcm::Button60Click() {
    if (!AcessoManutencaoLiberado()) return;
    if (!Rotinasgerais::Pergunta(
            QStringLiteral("Esta rotina esvaziará a tabela NCM ítens e a preencherá novamente.É isso mesmo")))
        return;
    // Read once, so the rows checked below are exactly the ones written later.
    const QList<LinhaConsulta> linhas = LinhasDaGrade(DBGrid11, QStringLiteral("COD_SUBPOSIC_6"));
    // A code without its sub-position would stop the rebuild half-way: such
    // codes are named first and nothing changes.
    QStringList semSubposicao;
    for (const LinhaConsulta& l : linhas)
        if (l.paiNulo) semSubposicao << l.codigo;
    if (!semSubposicao.isEmpty()) {
        ui::ShowMessage(QStringLiteral("códigos sem sub-posição cadastrada; a tabela de ítens não foi alterada: ") +
                        semSubposicao.join(QStringLiteral(", ")));
        return;
    }
    // Two more questions follow the first one, and a refusal at either leaves the table as it was.
    ui::ShowMessage(QStringLiteral("CUIDADO!!!"));
    if (!Rotinasgerais::Pergunta(QStringLiteral("Esta rotina eliminará todos os ítens NCM. É isso Mesmo"))) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Apagar todos os ítens NCM"))) return;
    // Emptied and filled again as one unit: the keys run from 1 in the
    // consultation's order and the generator follows the last.
    EmUmaTransacao([&linhas](fb::Database& db, fb::Transaction& tr) {
        // The delete has to come first, as the new keys start at 1 and could collide with those of
        // the old rows.
        db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + AA0124NCM_ITENS, &tr);
        fb::BoundCommand insere(db, tr,
                                QStringLiteral("INSERT INTO ") + AA0124NCM_ITENS +
                                    QStringLiteral(" (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) VALUES (?, ?, ?, ?)"));
        int chave = 0;
        for (const LinhaConsulta& l : linhas)
            insere.Execute(
                {Inteiro(++chave), Inteiro(l.pai.toLongLong()), Texto(l.codigo), Texto(Rotinasgerais::Trim(l.descricao))});
        // Runs after the inserts and on the same transaction, since the new rows are not yet
        // visible to others.
        Rotinasfirebird::AcertaGeneratorsMaxCodigo(tr, {AA0124NCM_ITENS});
    });
}

// Plans the missing sub-positions and items from DBGrid13, shows the plan as SQL and writes it
// after one confirmation. It reads the query itself because it needs more columns than
// LinhasDaGrade returns.
void TFrCadNcm::Button69Click() {
    if (!AcessoManutencaoLiberado()) return;
    Tdmarquivosapl& dm = ModuloPrep();
    fb::Query* q = DBGrid13->dataSource() ? DBGrid13->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    // One planned row for either table. tabela points at the table name constant and pai is the
    // parent column; both go into the SQL text, so they must come from the code and never from
    // data.
    struct Insercao {
        const QString* tabela;
        const char* pai;
        int chave;
        qint64 codPai;
        QString codNcm, descricao;
    };
    QList<Insercao> insercoes;
    QStringList semPosicao;
    // Sub-positions and items planned in this run, by their code: the key
    // and the description an item under them takes.
    QMap<QString, std::pair<qint64, QString>> subposicoes;
    QSet<QString> itens;
    fb::ForEachRow(*q, [&](const fb::Query& l) {
        const auto campo = [&l](const char* nome) { return l.FieldByName(QLatin1String(nome)); };
        const QString codigo = Rotinasgerais::Trim(campo("CODIGO").AsString());
        const QString cod6 = campo("CODIGO_6").AsString(), cod7 = campo("CODIGO_7").AsString();
        // Something is missing only if the table lacks it and no earlier row of this run planned
        // it. Say two rows share CODIGO_6 010121 with different CODIGO_7: the first plans the
        // sub-position with key 41 and an item under 41, the second only an item under 41. A
        // repeated CODIGO_7 then adds nothing.
        const bool faltaSub = campo("COD_EM_SUBPOS6").IsNull() && !subposicoes.contains(cod6);
        const bool faltaItem = campo("COD_EM_ITEM").IsNull() && !itens.contains(cod7);
        if (!faltaSub && !faltaItem) return;
        // Without a position the sub-position cannot be linked, so the row's item is dropped along
        // with it.
        if (faltaSub && campo("COD_EM_POSICAO").IsNull()) {
            semPosicao << codigo;
            return;
        }
        if (faltaSub) {
            const QString descricao = campo("DESCR_EM_SUBPOS_5").IsNull() ? campo("DESCRICAO").AsString()
                                                                          : campo("DESCR_EM_SUBPOS_5").AsString();
            // The key is drawn while planning because the items below need it as their parent and
            // the question shows it. The sub-position enters the list before its items, so parents
            // are also inserted first.
            const int chave = dm.ProximoCodigo(AA0123NCM_SUBPOSICOES);
            insercoes << Insercao{&AA0123NCM_SUBPOSICOES, "COD_POSICAO", chave,
                                  campo("COD_EM_POSICAO").AsString().toLongLong(), cod6, Rotinasgerais::Trim(descricao)};
            subposicoes.insert(cod6, {chave, Rotinasgerais::Trim(descricao)});
        }
        if (faltaItem) {
            // A sub-position planned in this run wins over the query's columns, which are still
            // NULL for it. Either way the item takes the sub-position's description, not the row's
            // own.
            const auto sub = subposicoes.contains(cod6)
                                 ? subposicoes.value(cod6)
                                 : std::pair<qint64, QString>{campo("COD_EM_SUBPOS6").AsString().toLongLong(),
                                                              Rotinasgerais::Trim(campo("DESCR_EM_SUBPOS6").AsString())};
            insercoes << Insercao{&AA0124NCM_ITENS, "COD_SUBPOSIC_6", dm.ProximoCodigo(AA0124NCM_ITENS), sub.first, cod7,
                                  sub.second};
            itens.insert(cod7);
        }
    });
    if (!semPosicao.isEmpty())
        ui::ShowMessage(QStringLiteral("códigos sem posição cadastrada, deixados de fora: ") +
                        semPosicao.join(QStringLiteral(", ")));
    // Comes after the message above, so the codes left out are reported even when there is nothing
    // to write.
    if (insercoes.isEmpty()) return;
    // Every statement shown at once, for one answer.
    QStringList comandos;
    for (const Insercao& i : std::as_const(insercoes))
        comandos << QStringLiteral("INSERT INTO ") + *i.tabela + QStringLiteral(" (CODIGO, ") + QLatin1String(i.pai) +
                        QStringLiteral(", COD_NCM, DESCRICAO) VALUES (") + QString::number(i.chave) +
                        QStringLiteral(", ") + QString::number(i.codPai) + QStringLiteral(", ") +
                        Rotinasgerais::TrataStringFirebird(i.codNcm) + QStringLiteral(", ") +
                        Rotinasgerais::TrataStringFirebird(i.descricao) + QLatin1Char(')');
    if (!Rotinasgerais::Pergunta(comandos.join(QLatin1Char('\n')))) return;
    EmUmaTransacao([&insercoes](fb::Database& db, fb::Transaction& tr) {
        for (const Insercao& i : std::as_const(insercoes)) {
            // A command is built for each row because table and parent column change along the
            // list. The values are bound here, while the text shown in the question carries them
            // as literals; both come from the same list.
            fb::BoundCommand c(db, tr,
                               QStringLiteral("INSERT INTO ") + *i.tabela + QStringLiteral(" (CODIGO, ") +
                                   QLatin1String(i.pai) + QStringLiteral(", COD_NCM, DESCRICAO) VALUES (?, ?, ?, ?)"));
            c.Execute({Inteiro(i.chave), Inteiro(i.codPai), Texto(i.codNcm), Texto(i.descricao)});
        }
    });
    MostraBaseSubItens(QString());
}
