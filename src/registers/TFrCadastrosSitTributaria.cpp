// Page 7_3 of the audit register window: the tax situation of one emitter
// or recipient over time (AUD_05_EMIT_DEST_TIPO), one row per validity
// period.
//
// The entry-item procedures give a note's items the period valid on the
// note's confirmed entry date, so two periods valid on one day would give
// those items twice. A save (add or alter) is therefore refused before its
// question when the period ends before it starts, shares a day with another
// period of the emitter (both ends count, an empty end is open) or would
// leave the emitter two open periods. An alteration or deletion writes the
// row the operation started on.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

namespace {

// Throws instead of returning a null pointer's target, so callers can use the reference without
// testing it. The pointer is looked up again at each call, not kept.
Tdmarquivos& ModuloSitTrib() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// Shared by two refusals: opening the page with no emitter row in DBGrid27, and saving an
// alteration or deletion whose code box holds no number.
const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// A date box: empty while it shows the blank mask; otherwise dd/mm/yyyy.
// nullopt with ok false: a text that is no date.
std::optional<QDate> LeData(const QLineEdit* e, bool& ok) {
    // The mask leaves its blanks and slashes in the text, so an untouched box "__/__/____" shrinks
    // to "//" and counts as empty. A half-typed date such as "05/__/____" shrinks to "05//", which
    // is not empty and goes on to the date check.
    QString t = e->text();
    t.remove(QLatin1Char('_'));
    t.remove(QLatin1Char(' '));
    ok = true;
    if (t.isEmpty() || t == QLatin1String("//")) return std::nullopt;
    QDate d;
    if (!text::TryStrToDate(t, d) || !d.isValid()) {
        // Both this case and an empty box return nullopt, so a caller must test ok before it takes
        // nullopt as an open end.
        ok = false;
        return std::nullopt;
    }
    return d;
}

// Used for the messages of the save: a period without an end reads, for example, "01/07/2023 a
// aberta".
QString TextoData(const std::optional<QDate>& d) {
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("aberta");
}

// qint64 and int64_t can be different C++ types (long long and long on 64-bit Linux), so the cast
// settles which integer type Storage receives.
fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }

}  // namespace

// The column names given here are also the keys that MontaExtrasSitTributaria and BitBtn126Click
// pass to Edit(), and the labels are quoted in the save's refusals. Renaming a column here means
// renaming it there and in the SQL.
void RegistroSitTribEmitDest(Definicao& d) {
    d.tituloPainel = QStringLiteral(" EDITA DADOS ");
    d.rotuloChave = QStringLiteral("Código:");
    Coluna emitente{QStringLiteral("COD_EMIT_DEST"), QStringLiteral("Emit/Dest:"), Literal::Inteiro};
    emitente.somenteLeitura = true;
    d.colunas = {emitente,
                 Coluna{QStringLiteral("DATA_INI_VIG"), QStringLiteral("Data Inicial da Vigência:"), Literal::Data},
                 Coluna{QStringLiteral("DATA_FIM_VIG"), QStringLiteral("Data Final da Vigência:"), Literal::Data},
                 Coluna{QStringLiteral("PORTE"), QStringLiteral("Código porte:"), Literal::Inteiro},
                 Coluna{QStringLiteral("REGIME_TRIBUT"), QStringLiteral("Código Regime Tributário"), Literal::Inteiro},
                 Coluna{QStringLiteral("SIT_CADASTRAL"), QStringLiteral("Código situação cadastral:"), Literal::Inteiro},
                 Coluna{QStringLiteral("INSCRICAO_ST"), QStringLiteral("Inscrição Estadual ST Ostrena")}};
    // The open parenthesis is closed by the default case of BitBtn126Click, which appends the
    // operation number: an operation 7 ends the text with "(7)".
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn126Click: conteúdo da variável da operação inválida: (");
}

// Adds to the page what its definition does not give: the emitter header, the date masks, the
// locked code boxes and two buttons with their own handlers. The page and its edits must already
// exist.
void TFrCadastros::MontaExtrasSitTributaria() {
    CadastroPagina* p = PaginaSitTribEmitDest;
    // The header: the emitter's code, CNPJ, name and place.
    auto* cabecalho = new QGroupBox(p);
    cabecalho->setObjectName(QStringLiteral("GroupBoxCabecalhoSitTrib"));
    auto* lc = new QHBoxLayout(cabecalho);
    // Creates the four labels empty and stores each in its member; AbreSitTribEmitDest writes
    // their texts each time the page is opened for an emitter.
    for (auto [membro, nome] : {std::pair{&LabelSitTribCodigo, "LabelSitTribCodigo"},
                                std::pair{&LabelSitTribCnpj, "LabelSitTribCnpj"},
                                std::pair{&LabelSitTribNome, "LabelSitTribNome"},
                                std::pair{&LabelSitTribLocal, "LabelSitTribLocal"}}) {
        *membro = new QLabel(cabecalho);
        (*membro)->setObjectName(QString::fromLatin1(nome));
        lc->addWidget(*membro);
    }
    // Index 1 puts the header second in the page's layout. The cast gives null for another kind of
    // layout, so the page has to keep a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(p->layout())->insertWidget(1, cabecalho);

    // The start date needs its four year digits; the end may stay blank.
    p->Edit(QStringLiteral("DATA_INI_VIG"))->setInputMask(QStringLiteral("00/00/9999;_"));
    // In a Qt mask, 0 allows a missing digit where 9 demands one. This lets the end stay blank,
    // but also lets a partial date through, which LeData then has to judge.
    p->Edit(QStringLiteral("DATA_FIM_VIG"))->setInputMask(QStringLiteral("00/00/0000;_"));
    // The save takes the row's code and the emitter from these two boxes, so typing in them would
    // send the write to another row or emitter. A disabled box still returns its text.
    for (QLineEdit* e : {p->EditChave, p->Edit(QStringLiteral("COD_EMIT_DEST"))}) {
        e->setReadOnly(true);
        e->setEnabled(false);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // A new row starts with the emitter the page was opened for; the other operations leave the
    // box as it was filled.
    p->DepoisDePreencher = [this, p](int op) {
        if (op == 1) p->Edit(QStringLiteral("COD_EMIT_DEST"))->setText(text::TextoParaJanela(emitenteSitTrib_));
    };
    // Passing null for receiver and slot drops every connection of this signal. Without that, a
    // click would run the earlier handler as well as Button140Click, opening the panel in spite of
    // the open-period refusal.
    disconnect(p->BotaoAdiciona, &QPushButton::clicked, nullptr, nullptr);
    connect(p->BotaoAdiciona, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { Button140Click(); }); });
    // The same replacement for the save: BitBtn126Click must be the one handler, or the row could
    // be written without the period checks.
    disconnect(p->BotaoOk, &QPushButton::clicked, nullptr, nullptr);
    connect(p->BotaoOk, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn126Click(); }); });
}

// Opens the page for the emitter on the current row of DBGrid27. It is also how the save reloads
// the list, so the header and emitenteSitTrib_ are then read again from that grid.
void TFrCadastros::AbreSitTribEmitDest(const QString& ordem) {
    const QString codigo = CodigoAtual(DBGrid27);
    if (codigo.isEmpty()) {
        ui::dialogs().Message(kSemLinha);
        return;
    }
    const fb::Query& q = *DBGrid27->DataSet();
    const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); };
    LabelSitTribCodigo->setText(text::TextoParaJanela(codigo));
    LabelSitTribCnpj->setText(text::TextoParaJanela(campo("CNPJ")));
    LabelSitTribNome->setText(text::TextoParaJanela(campo("NOME")));
    LabelSitTribLocal->setText(text::TextoParaJanela(campo("END_MUNICIPIO") + QStringLiteral(" - ") + campo("END_UF")));
    // Kept for later steps: Button140Click asks about this emitter's open period, and a new row's
    // emitter box is filled from it.
    emitenteSitTrib_ = codigo;
    PaginaSitTribEmitDest->PreparaTela(ordem);
}

void TFrCadastros::EditaDados_OpSitTribEmitDest() { PaginaSitTribEmitDest->EditaDados(); }

// Refuses the inclusion before the panel opens, sparing the user from typing a row that cannot be
// left open. The save repeats the check against the rows it reads itself.
void TFrCadastros::Button140Click() {
    if (ModuloSitTrib().EmitDestSitTribComVigAberta(emitenteSitTrib_)) {
        ui::dialogs().Message(QStringLiteral("tem vigencia aberta. Não pode cadastrar nova vigência"));
        return;
    }
    PaginaSitTribEmitDest->Operacao(1);
}

// Reads and checks the boxes, asks for confirmation, writes the row and reloads the list. A
// refusal returns with the panel still open and the typed text intact; declining the question
// closes the panel. A deletion skips the field and period checks.
void TFrCadastros::BitBtn126Click() {
    CadastroPagina* p = PaginaSitTribEmitDest;
    const Definicao& def = p->definicao();
    const int op = p->Op;
    const auto edit = [p](const char* coluna) { return p->Edit(QLatin1String(coluna)); };
    const auto recusa = [](const QString& texto) { ui::dialogs().Message(texto); };
    try {
        Tdmarquivos& dm = ModuloSitTrib();
        // The row the operation started on (the code box shows it).
        const QString chave = Rotinasgerais::Trim(p->EditChave->text());
        std::optional<QDate> inicio, fim;
        std::vector<fb::Value> valores;
        if (op == 1 || op == 2) {
            bool ok = false;
            inicio = LeData(edit("DATA_INI_VIG"), ok);
            // The start is mandatory, so an empty box is refused like an invalid date. The end
            // below is refused just when its text is no date, since empty means open.
            if (!ok || !inicio) {
                recusa(QStringLiteral("DATA INVÁLIDA no campo Data Inicial da Vigência: '") + edit("DATA_INI_VIG")->text() +
                       QLatin1Char('\''));
                return;
            }
            fim = LeData(edit("DATA_FIM_VIG"), ok);
            if (!ok) {
                recusa(QStringLiteral("DATA INVÁLIDA no campo Data Final da Vigência: '") + edit("DATA_FIM_VIG")->text() +
                       QLatin1Char('\''));
                return;
            }
            // Whole numbers or blank (a blank code is refused by its column).
            valores.push_back(Inteiro(0));  // the emitter, below
            // The order of valores is the order of the placeholders in both statements below:
            // emitter, start, end, PORTE, REGIME_TRIBUT, SIT_CADASTRAL, INSCRICAO_ST. A new column
            // must take the same position in all three places.
            valores.push_back(fb::Value(fb::Value::Storage(*inicio)));
            valores.push_back(fim ? fb::Value(fb::Value::Storage(*fim)) : fb::Value());
            // The emitter's value replaces the zero held in slot 0; the other three are appended
            // after the dates, in this order.
            for (const char* coluna : {"COD_EMIT_DEST", "PORTE", "REGIME_TRIBUT", "SIT_CADASTRAL"}) {
                const QString t = Rotinasgerais::Trim(edit(coluna)->text());
                bool inteiro = false;
                const qlonglong v = t.toLongLong(&inteiro);
                // toLongLong also reports failure for an empty text, so emptiness is tested first:
                // blank becomes null, while "2a" is refused with the column's label.
                if (!t.isEmpty() && !inteiro) {
                    QString rotulo;
                    for (const Coluna& c : def.colunas)
                        if (c.nome == QLatin1String(coluna)) rotulo = c.rotulo;
                    recusa(QStringLiteral("VALOR INVÁLIDO no campo ") + rotulo + QStringLiteral(" '") + t +
                           QLatin1Char('\''));
                    return;
                }
                const fb::Value valor = t.isEmpty() ? fb::Value() : Inteiro(v);
                if (QLatin1String(coluna) == QLatin1String("COD_EMIT_DEST")) valores[0] = valor;
                else valores.push_back(valor);
            }
            const QString inscricaoSt = edit("INSCRICAO_ST")->text();
            valores.push_back(inscricaoSt.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(inscricaoSt)));

            // Equal dates pass, so a period of a single day is accepted.
            if (fim && *fim < *inicio) {
                recusa(QStringLiteral("a data final da vigência (") + TextoData(fim) +
                       QStringLiteral(") é anterior à data inicial (") + TextoData(inicio) + QLatin1Char(')'));
                return;
            }
            // The emitter's other periods.
            struct Periodo {
                QString codigo;
                QDate inicio;
                std::optional<QDate> fim;
            };
            QList<Periodo> outros;
            {
                fb::Query q(*dm.db(), dm.tr());
                q.setSql(QStringLiteral("SELECT CODIGO, DATA_INI_VIG, DATA_FIM_VIG FROM ") +
                         Geralbrevanton::AUD_05_EMIT_DEST_TIPO +
                         QStringLiteral(" WHERE COD_EMIT_DEST = :EMIT ORDER BY DATA_INI_VIG, CODIGO"));
                // Slot 0 holds the real emitter by now; run before the loop above, the query would
                // look for emitter 0.
                q.ParamByName(QStringLiteral("EMIT")).value = valores[0];
                q.Open();
                for (; !q.Eof(); q.Next()) {
                    const QString codigo = q.Fields(0).AsString();
                    // An altered row is still stored with its old dates and would clash with
                    // itself, so it is left out of the comparison.
                    if (op == 2 && codigo == chave) continue;
                    const fb::Field f = q.Fields(2);
                    outros << Periodo{codigo, q.Fields(1).AsDate(),
                                      f.IsNull() ? std::nullopt : std::optional<QDate>(f.AsDate())};
                }
            }
            // Two open periods share every day from the later start on, so the loop below would
            // refuse them too. Testing this first gives the user the more precise message.
            if (!fim) {
                for (const Periodo& o : std::as_const(outros)) {
                    if (o.fim) continue;
                    recusa(op == 1 ? QStringLiteral("tem vigencia aberta. Não pode cadastrar nova vigência")
                                   : QStringLiteral("a vigência ") + o.codigo + QStringLiteral(" (desde ") +
                                         TextoData(o.inicio) +
                                         QStringLiteral(") está aberta: o emitente não pode ter duas vigências abertas"));
                    return;
                }
            }
            // Periods are disjoint just when one ends strictly before the other starts. Against a
            // stored 01/01/2023 to 30/06/2023, a start on 30/06/2023 is refused, as that day
            // belongs to both, while 01/07/2023 passes. A missing end makes its own comparison
            // false, so an open period reaches all later days.
            for (const Periodo& o : std::as_const(outros)) {
                const bool antes = fim && *fim < o.inicio;
                const bool depois = o.fim && *o.fim < *inicio;
                if (antes || depois) continue;
                recusa(QStringLiteral("a vigência de ") + TextoData(inicio) + QStringLiteral(" a ") + TextoData(fim) +
                       QStringLiteral(" tem dias em comum com a vigência ") + o.codigo + QStringLiteral(" (") +
                       TextoData(o.inicio) + QStringLiteral(" a ") + TextoData(o.fim) + QLatin1Char(')'));
                return;
            }
        }

        // Any other operation number skips the question and falls to the default case, which
        // throws.
        if (op >= 1 && op <= 3 &&
            !Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + p->TextoOperacao() +
                                     QStringLiteral(". Confirma esta operação"))) {
            p->Painel->setVisible(false);
            return;
        }
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
        const QString tabela = Geralbrevanton::AUD_05_EMIT_DEST_TIPO;
        // Called for an alteration or deletion; an inclusion has no code yet. An empty or
        // non-numeric code box throws here, before the statement runs.
        const auto chaveNumero = [&chave] {
            bool ok = false;
            const qlonglong v = chave.toLongLong(&ok);
            if (!ok) throw ErroCadastro(kSemLinha);
            return Inteiro(v);
        };
        switch (op) {
        case 1: {
            fb::BoundCommand insere(*dm.db(), *dm.tr(),
                                    QStringLiteral("INSERT INTO ") + tabela +
                                        QStringLiteral(" ( CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, "
                                                       "REGIME_TRIBUT, SIT_CADASTRAL, INSCRICAO_ST ) VALUES "
                                                       "(?, ?, ?, ?, ?, ?, ?, ?)"));
            // The new code is drawn in the same unit as the insert and placed in front of the
            // seven values, matching the eight placeholders.
            dm.Unidade([&] {
                std::vector<fb::Value> v{Inteiro(dm.PegaGenProcedure(tabela))};
                v.insert(v.end(), valores.begin(), valores.end());
                insere.Execute(v);
            });
            break;
        }
        case 2: {
            fb::BoundCommand altera(*dm.db(), *dm.tr(),
                                    QStringLiteral("UPDATE ") + tabela +
                                        QStringLiteral(" SET COD_EMIT_DEST = ?, DATA_INI_VIG = ?, DATA_FIM_VIG = ?, "
                                                       "PORTE = ?, REGIME_TRIBUT = ?, SIT_CADASTRAL = ?, "
                                                       "INSCRICAO_ST = ? WHERE CODIGO = ?"));
            // Works on a copy with the row's code added last, for the WHERE placeholder: seven
            // values to set, then the key.
            std::vector<fb::Value> v = valores;
            v.push_back(chaveNumero());
            dm.Unidade([&] { altera.Execute(v); });
            break;
        }
        case 3: {
            // A non-zero reason blocks the deletion. The break then leaves the switch normally, so
            // the list is still reloaded and the panel closed.
            const int motivo = dm.MotivoNaoExcluirGenerico(chave);
            if (motivo != 0) {
                ui::dialogs().Message(QStringLiteral("registro não pode ser excluido por motivo ") +
                                      QString::number(motivo));
                break;
            }
            fb::BoundCommand exclui(*dm.db(), *dm.tr(),
                                    QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ?"));
            const fb::Value k = chaveNumero();
            dm.Unidade([&] { exclui.Execute({k}); });
            break;
        }
        default:
            throw ErroCadastro(def.textoErroOperacao + QString::number(op) + QStringLiteral(")"));
        }
        AbreSitTribEmitDest(QString());
    } catch (const std::exception& e) {
        // Failures from the checks, the database and the reload arrive here and leave as one
        // ErroCadastro with the save's prefix. The rethrow skips the last line, so the panel stays
        // open with what was typed.
        throw ErroCadastro(def.prefixoErroSalva + registros::TextoFalha(e));
    }
    p->Painel->setVisible(false);
}
