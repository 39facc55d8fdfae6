#include "registers/Dmodarquivoscomum.h"

#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/EsperaTrabalho.h"

#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "registers/ArquivoTransfereMva.h"
#include "ui/Dialogs.h"
#include "text/LeitorLinhas.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QThread>

#include <memory>

TdmarquivosComum* dmarquivosComum = nullptr;

TdmarquivosComum& ModuloArquivosComum() {
    static std::unique_ptr<TdmarquivosComum> proprio;
    if (!dmarquivosComum) {
        proprio = std::make_unique<TdmarquivosComum>();
        dmarquivosComum = proprio.get();
    }
    return *dmarquivosComum;
}

namespace {

// Bad lines named in the message; more are counted.
constexpr int kErrosNaMensagem = 20;

QString MensagemFalha(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The wait window with the progress of the rows and a button that stops
// the import; gone again on every way out.
class Espera {
public:
    Espera(TdmarquivosComum& modulo, int linhas) {
        if (!FrAguarde) return;
        FrAguarde->MostraProgresso(QStringLiteral("importando informações ... "), qMax(1, linhas));
        botao_ = new QPushButton(QStringLiteral("Interromper"), FrAguarde);
        botao_->setObjectName(QStringLiteral("ButtonInterrompeMva"));
        if (FrAguarde->layout()) FrAguarde->layout()->addWidget(botao_);
        QObject::connect(botao_, &QPushButton::clicked, &modulo, [&modulo] { modulo.Interrompe(); });
        botao_->show();
    }
    ~Espera() {
        if (!FrAguarde) return;
        delete botao_;
        FrAguarde->hide();
    }
    void Posiciona(int n) {
        if (FrAguarde) FrAguarde->Posiciona(n);
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    QPushButton* botao_ = nullptr;
};

}  // namespace

TdmarquivosComum::TdmarquivosComum(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("dmarquivosComum"));
}

bool TdmarquivosComum::ImportaCadMvaApl(int modo) {
    fb::Database* alvo = nullptr;
    if (modo == 1) {
        if (!dmarquivosapl || !dmarquivosapl->db())
            throw Rotinasgerais::Erro(QStringLiteral("banco de dados da aplicação não está aberto"));
        alvo = dmarquivosapl->db();
    } else {
        if (!dmarquivos || !dmarquivos->db())
            throw Rotinasgerais::Erro(QStringLiteral("nenhum banco de dados de auditoria está aberto"));
        alvo = dmarquivos->db();
    }
    const QString pasta = LeDirObtemMva();
    OpenDialog1.InitialDir = pasta;
    OpenDialog1.FileName = MontaCaminho(pasta, QStringLiteral("ExportaCadMvaApl.TXT"));
    if (!OpenDialog1.Execute()) return false;
    const QString arquivo = OpenDialog1.FileName;
    QByteArray conteudo;
    {
        const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(arquivo);
        if (!bytesLidos)
            throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
        conteudo = *bytesLidos;
    }
    GravaDirObtemMva(QFileInfo(arquivo).absolutePath());

    const fb::ConnectParams params = alvo->params();
    const QString tabelaVigencias = TransfereMva::Tabelas(modo).first();
    // One transfer file at a time into these tables, whichever program reads
    // it, from the test for vigencies already there to the end of the
    // writing: a second program is refused instead of making a second tree.
    ReservaImportacao reserva(params, tabelaVigencias);
    // The hold's description only names the run: a character of the file's
    // name the store cannot hold goes in as "?".
    if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo).fileName()))
        throw Rotinasgerais::Erro(QStringLiteral("o arquivo ") + arquivo +
                                  QStringLiteral(" não foi importado, nada foi gravado:\n") + reserva.Motivo);
    // What an interrupted transfer left is cleaned up first, said in the
    // wait window, whose "Cancela" stops it; what it said closes every
    // message of the outcome of a run it let go on.
    QStringList ditoNaLimpeza;
    const auto comLimpeza = [&ditoNaLimpeza](const QString& texto) {
        return ditoNaLimpeza.isEmpty() ? texto : texto + QStringLiteral("\n\n") + ditoNaLimpeza.join(QLatin1Char('\n'));
    };
    if (!reserva.LimpaInterrompida(TransfereMva::Tabelas(modo), AvisoNaJanelaAguarde(ditoNaLimpeza),
                                   ContinuaNaJanelaAguarde()))
        throw Rotinasgerais::Erro(QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" não foi importado:\n") +
                                  ReservaImportacao::TextoLimpezaCancelada());
    interrompe_ = false;
    TransfereMva::Leitura leitura;
    TransfereMva::Gravacao gravacao;
    QStringList iguais;  // vigencies of the target that the file's ones repeat
    bool interrompida = false;
    QString falha;
    const int linhas = int(conteudo.count('\n')) + (conteudo.endsWith('\n') ? 0 : 1);
    // Each phase runs on a worker under the wait window, which a close of
    // the program stops at its next row.
    using Andamento = std::function<void(int)>;
    const auto executa = [&](const std::function<void(fb::Database&, const Andamento&)>& fase) {
        Espera espera(*this, linhas);
        const Andamento andamento = [this, &espera](int n) {
            QMetaObject::invokeMethod(this, [&espera, n] { espera.Posiciona(n); }, Qt::QueuedConnection);
        };
        const auto trabalho = [&] {
            fb::Database db(params);
            try {
                fase(db, andamento);
            } catch (const TransfereMva::Interrompida&) {
                interrompida = true;
            } catch (const std::exception& e) {
                falha = MensagemFalha(e);
            }
            try {
                if (db.Connected()) db.Close();
            } catch (const std::exception& e) {
                if (falha.isEmpty()) falha = MensagemFalha(e);
            }
        };
        std::unique_ptr<QThread> fio(QThread::create(trabalho));
        EsperaTrabalho(*fio, [this] { interrompe_ = true; });
        // The progress the worker posted before it ended.
        QCoreApplication::processEvents();
    };

    // The reading, and the vigencies of the target that hold the same dates
    // and description as one of the file.
    executa([&](fb::Database& db, const Andamento&) {
        leitura = TransfereMva::Le(conteudo);
        if (!leitura.ok() || leitura.linhas.empty()) return;
        db.Open();
        fb::Transaction tr(db);
        tr.StartTransaction();
        fb::BoundCommand procura(db, tr,
                                 QStringLiteral("SELECT CODIGO FROM ") + tabelaVigencias +
                                     QStringLiteral(" WHERE DATA_INICIO IS NOT DISTINCT FROM ? AND DATA_FIM IS NOT "
                                                    "DISTINCT FROM ? AND DESCRICAO IS NOT DISTINCT FROM ? ORDER BY CODIGO"));
        for (const TransfereMva::Linha& l : leitura.linhas) {
            if (l.tipo != 0) continue;
            const std::vector<fb::Value> valores = leitura.Valores(l);
            const std::vector<fb::Value> achada = procura.FirstRow(valores);
            if (achada.empty()) continue;
            const auto texto = [](const fb::Value& v) {
                if (v.isNull()) return QString();
                if (std::holds_alternative<QDate>(v.storage())) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                return v.toString().trimmed();
            };
            iguais << QStringLiteral("vigência ") + texto(achada.front()) + QStringLiteral(" (") + texto(valores[2]) +
                          QStringLiteral(", de ") + texto(valores[0]) + QStringLiteral(" a ") + texto(valores[1]) +
                          QStringLiteral("), igual à da linha ") + QString::number(l.numero);
        }
        tr.Commit();
    });

    const QString nada = QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" não foi importado, nada foi gravado");
    if (!leitura.ok()) {
        QStringList mostradas = leitura.erros.mid(0, kErrosNaMensagem);
        if (leitura.erros.size() > kErrosNaMensagem)
            mostradas << QStringLiteral("... e mais ") + QString::number(leitura.erros.size() - kErrosNaMensagem) +
                             QStringLiteral(" linha(s) com erro");
        // What the reader said of the file (a last line without its end)
        // reads with the lines it refused.
        mostradas << leitura.avisos;
        throw Rotinasgerais::Erro(comLimpeza(nada + QStringLiteral(":\n") + mostradas.join(QLatin1Char('\n'))));
    }
    if (interrompida) {
        ui::ShowMessage(comLimpeza(QStringLiteral("importação interrompida: nada foi gravado")));
        return false;
    }
    if (!falha.isEmpty()) throw Rotinasgerais::Erro(comLimpeza(nada + QStringLiteral(":\n") + falha));
    // A file without a line is no transfer file: saying that it went well
    // would be a success that did nothing.
    if (leitura.naoVazias == 0) {
        ui::ShowMessage(
            comLimpeza(QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" está vazio: nada foi lido nem gravado")));
        return false;
    }
    // A vigency already there: the file would make a second whole tree of it.
    if (!iguais.isEmpty() &&
        !Rotinasgerais::Pergunta(QStringLiteral("o banco de dados já tem:\n") + iguais.join(QLatin1Char('\n')) +
                                 QStringLiteral("\n\nimporta outra cópia com todos os seus registros")))
        return false;

    executa([&](fb::Database& db, const Andamento& andamento) {
        db.Open();
        fb::Transaction tr(db);
        // A row that meets another program's open write waits for it a
        // second at a time under the waiting window, whose "Cancela" stops
        // the transfer as its own stop does, on the spot.
        EsperaGravacao outroPrograma;
        EsperaGravacaoNaJanela(outroPrograma, &interrompe_);
        outroPrograma.Parada = &interrompe_;
        outroPrograma.Aplica(tr);
        tr.StartTransaction();
        try {
            gravacao = TransfereMva::Grava(db, tr, modo, leitura, [&](int feitas) {
                if (AoGravarLinha) AoGravarLinha(feitas);
                if (feitas % 250 == 0) andamento(feitas);
                return !interrompe_.load();
            });
            tr.Commit();
        } catch (...) {
            if (tr.InTransaction()) tr.Rollback();
            // Cancelled while a row waited: as between rows.
            if (outroPrograma.Cancelada()) {
                interrompida = true;
                return;
            }
            throw;
        }
    });
    if (interrompida) {
        ui::ShowMessage(comLimpeza(QStringLiteral("importação interrompida: nada foi gravado")));
        return false;
    }
    if (!falha.isEmpty()) throw Rotinasgerais::Erro(comLimpeza(nada + QStringLiteral(":\n") + falha));
    const QStringList& avisos = leitura.avisos;
    ui::ShowMessage(comLimpeza(QStringLiteral("operação bem sucedida") +
                               (avisos.isEmpty() ? QString() : QStringLiteral("\n\n") + avisos.join(QLatin1Char('\n')))));
    return true;
}
