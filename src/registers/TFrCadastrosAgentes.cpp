// Tab 13 of the audit register window beyond its list: the collecting agents
// the application's DAEs name (page 13_2) and their transfer into the agents'
// register. Agents keep the code the DAEs carry (CAMPO1), so the DAEs find
// their agent by it. The listing shows every pair (code, name) of the DAEs;
// the transfer checks each row against the register first and writes the
// rest in one transaction: rows without code, names longer than the
// register's column and codes already registered are named and skipped.
// Agents are not edited by hand: the page's edit buttons and "Associa Notas
// Fiscais" are there, disabled.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>

using registros::CadastroPagina;
using registros::ErroCadastro;

namespace {

Tdmarquivos& ModuloAgentes() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The width of AA021_AGENTE_ARREC_QZ.DESCRICAO.
constexpr int kNomeAgente = 100;

}  // namespace

ui::DataSource* AgentesDosDaes(const QString& ordem) {
    if (!dmarquivosapl) throw ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return dmarquivosapl->Zuf_AgentesArrecAgrup(ordem);
}

void TFrCadastros::MontaExtrasAgentes() {
    CadastroPagina* p = PaginaAgentes;
    // Shown, never usable.
    for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) {
        b->setVisible(true);
        b->setEnabled(false);
    }
    ButtonAssociaNotasAgentes = new QPushButton(QStringLiteral("Associa Notas Fiscais"), p);
    ButtonAssociaNotasAgentes->setObjectName(QStringLiteral("ButtonAssociaNotasAgentes"));
    ButtonAssociaNotasAgentes->setEnabled(false);
    p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, ButtonAssociaNotasAgentes);

    Button74 = p->AdicionaBotao("Button74", "Importa do ZUF", [this] { Button74Click(); });
    Button78 = PaginaAgentesZuf->AdicionaBotao("Button78", "Transporta para Agentes Arrecadadores",
                                               [this] { Button78Click(); });
}

void TFrCadastros::Button74Click() { PaginaAgentesZuf->PreparaTela(QString()); }

void TFrCadastros::Button78Click() {
    try {
        if (!Rotinasgerais::Pergunta(
                QStringLiteral("transporta os registros abaixo para a tabela Agentes Arrecadadores")))
            return;
        Tdmarquivos& dm = ModuloAgentes();
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));

        QSet<qint64> registrados;
        {
            fb::Query q(*dm.db(), dm.tr());
            q.setSql(QStringLiteral("SELECT CODIGO FROM ") + Geralbrevanton::AA021_AGENTE_ARREC_QZ);
            q.Open();
            for (; !q.Eof(); q.Next()) registrados.insert(q.Fields(0).AsInt64());
        }
        struct Agente {
            qint64 codigo;
            QString nome;
        };
        QList<Agente> novos;
        QStringList semCodigo, longos, presentes;
        if (fb::Query* q = PaginaAgentesZuf->Dados(); q && q->Active()) {
            for (q->First(); !q->Eof(); q->Next()) {
                const fb::Query& l = *q;
                const fb::Field codigo = l.FieldByName(QStringLiteral("CAMPO1"));
                const QString nome = l.FieldByName(QStringLiteral("AGENTE_ARREC")).AsString();
                if (codigo.IsNull()) {
                    semCodigo << nome;
                } else if (nome.size() > kNomeAgente) {
                    longos << QString::number(codigo.AsInt64()) + QStringLiteral(" - ") + nome;
                } else if (registrados.contains(codigo.AsInt64())) {
                    presentes << QString::number(codigo.AsInt64()) + QStringLiteral(" - ") + nome;
                } else {
                    registrados.insert(codigo.AsInt64());
                    novos << Agente{codigo.AsInt64(), nome};
                }
            }
        }
        fb::BoundCommand insere(*dm.db(), *dm.tr(),
                                QStringLiteral("INSERT INTO ") + Geralbrevanton::AA021_AGENTE_ARREC_QZ +
                                    QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES (?, ?)"));
        dm.Unidade([&] {
            for (const Agente& a : std::as_const(novos))
                insere.Execute({fb::Value(fb::Value::Storage(int64_t(a.codigo))),
                                a.nome.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(a.nome))});
        });
        PaginaAgentesZuf->Libera();
        AbreAgentesArrecadadores(QString());
        MostraPagina(PaginaAgentes);
        QStringList relato;
        const auto parte = [&relato](const QString& titulo, const QStringList& linhas) {
            if (!linhas.isEmpty()) relato << titulo << linhas;
        };
        parte(QStringLiteral("agentes já cadastrados, não transportados:"), presentes);
        parte(QStringLiteral("agentes sem código, não transportados:"), semCodigo);
        parte(QStringLiteral("agentes com nome de mais de 100 caracteres, não transportados:"), longos);
        if (!relato.isEmpty()) ui::dialogs().Message(relato.join(QLatin1Char('\n')));
        ui::dialogs().Message(QStringLiteral("Operação Concluída"));
    } catch (const std::exception& e) {
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::Button78Click: ") + registros::TextoFalha(e));
    }
}
