#include "imports/os/ImportacaoOs.h"

#include "common/ReservaImportacao.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "fb/StoredProc.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The table of the orders, whose numbers the unique key keeps one each.
constexpr const char* kTabelaOrdens = "OS_ORDEM_DE_SERVICO_1";

QString textoFalha(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* o = dynamic_cast<const ErroArquivoOs*>(&e)) return o->message();
    return QString::fromUtf8(e.what());
}

// A header text as the batch row keeps it; a blank one is NULL.
fb::Value textoOuNulo(const QString& t) {
    if (Rotinasgerais::Trim(t).isEmpty()) return {};
    return fb::Value(t);
}

}  // namespace

QStringList ResumoImportacaoOs::Linhas() const {
    QStringList r;
    if (semRegistros) {
        r << QStringLiteral("o arquivo não tem nenhum registro de ordens de serviços: nada foi gravado");
    } else if (nadaAImportar) {
        r << QStringLiteral("nada a importar: as ordens de serviço do arquivo já foram importadas: ") +
                 ImportacaoOs::AlgumasOrdens(ordensPuladas);
    } else if (interrompida) {
        r << QStringLiteral("importação cancelada: nada foi gravado");
    } else if (!falha.isEmpty()) {
        r << (linhaFalha > 0 ? QStringLiteral("importação interrompida na linha %1: nada foi gravado").arg(linhaFalha)
                             : QStringLiteral("importação interrompida: nada foi gravado"))
          << falha;
    } else if (!linhasRecusadas.isEmpty()) {
        r << QStringLiteral("arquivo importado em parte (importação %1): linhas não gravadas: %2")
                 .arg(codigoLote)
                 .arg(linhasRecusadas.size())
          << linhasRecusadas;
    } else {
        r << QStringLiteral("importação %1 gravada").arg(codigoLote);
    }
    if (!interrompidaAntes.isEmpty())
        r << (limpezaDevida.isEmpty()
                  ? QStringLiteral("a importação anterior (%1) foi interrompida: o que ela deixou foi limpo antes desta")
                        .arg(interrompidaAntes)
                  : QStringLiteral("a importação anterior (%1) foi interrompida: o que ela deixou em %2 não foi todo "
                                   "limpo e fica para a próxima importação")
                        .arg(interrompidaAntes, limpezaDevida.join(QStringLiteral(", "))));
    for (const QString& a : limpezaCancelada) r << QStringLiteral("atenção: ") + a;
    for (const QString& a : avisos) r << QStringLiteral("atenção: ") + a;
    if (linhasSemCodigo == 1)
        r << QStringLiteral("atenção: ") + primeiraSemCodigo;
    else if (linhasSemCodigo > 1)
        r << QStringLiteral("atenção: %1 linhas sem código de registro aceito, puladas; a primeira: ").arg(linhasSemCodigo) +
                 primeiraSemCodigo;
    // Only what was stored was stored with "?".
    if (Gravada()) r << caracteresTrocados;
    r << QStringLiteral("linhas lidas: %1").arg(linhasLidas);
    r << QStringLiteral("registros aceitos: %1").arg(registrosAceitos);
    if (Gravada()) {
        for (auto it = linhasPorTabela.cbegin(); it != linhasPorTabela.cend(); ++it)
            r << QStringLiteral("%1: %2 linhas").arg(it.key()).arg(it.value());
        r << QStringLiteral("linhas de ordens já importadas puladas: %1").arg(linhasPuladas);
        if (!ordensPuladas.isEmpty()) r << QStringLiteral("ordens puladas: ") + ImportacaoOs::AlgumasOrdens(ordensPuladas);
    }
    if (!arquivoLog.isEmpty()) r << QStringLiteral("log: ") + arquivoLog;
    return r;
}

ImportacaoOs::ImportacaoOs(const fb::ConnectParams& destino, const QString& arquivo, ImportacaoOsTipo tipo,
                           const QStringList& jaImportadas, QObject* parent)
    : QObject(parent), destino_(destino), arquivo_(arquivo), tipo_(tipo),
      jaImportadas_(jaImportadas.cbegin(), jaImportadas.cend()) {}

ImportacaoOs::~ImportacaoOs() = default;

void ImportacaoOs::EnviaComandoOs(const QString& sql) {
    if (!db_ || !tr_) throw ErroArquivoOs(QStringLiteral("nenhuma importação em andamento"));
    db_->ExecuteImmediate(sql, tr_);
}

qint64 ImportacaoOs::CadastraImportaOs() {
    if (!db_ || !tr_) throw ErroArquivoOs(QStringLiteral("nenhuma importação em andamento"));
    qint64 chave = 0;
    try {
        fb::StoredProc sp(*db_, tr_);
        chave = Rotinasfirebird::ProximoCodigo(sp, QStringLiteral("OS_CADIMPORTA"));
        if (chave == 0) throw ErroArquivoOs(QStringLiteral("o procedimento de chaves deu a chave 0"));
        fb::BoundCommand ins(*db_, *tr_,
                             QStringLiteral("INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO, DATA, HORA, OBS) "
                                            "VALUES (?, ?, CURRENT_DATE, CURRENT_TIME, ?)"));
        ins.Execute({fb::Value(fb::Value::Storage(int64_t(chave))), fb::Value(QStringLiteral("descrição a ser implementada")),
                     fb::Value(QStringLiteral("sem observações"))});
    } catch (const std::exception& e) {
        throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::CadastraImportaOs (") + QString::number(chave) +
                            QStringLiteral(") -->") + textoFalha(e));
    }
    Resumo.codigoLote = chave;
    return chave;
}

void ImportacaoOs::AtribuiCabecalhoOs(const QString& linha) {
    if (!db_ || !tr_) throw ErroArquivoOs(QStringLiteral("nenhuma importação em andamento"));
    const QStringList campos = SeparaCamposOs(linha);
    if (campos.size() < 5)
        throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::AtribuiCabecalhoOs --> registro 1000 com %1 campos: "
                                           "falta o campo %2")
                                .arg(campos.size())
                                .arg(campos.size()),
                            campos.size());
    fb::Value quantidade;
    try {
        quantidade = ValorCampoOs('N', campos.at(4));
    } catch (const ErroArquivoOs& e) {
        throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::AtribuiCabecalhoOs --> campo 4 (ARQ_QTE): ") + e.message(), 4);
    }
    if (!cabecalho_)
        cabecalho_ = std::make_unique<fb::BoundCommand>(
            *db_, *tr_,
            QStringLiteral("UPDATE OS_CADIMPORTA SET DESCRICAO = ?, ARQ_VERSAO1 = ?, ARQ_VERSAO2 = ?, ARQ_DATAHORA = ?, "
                           "ARQ_QTE = ?, DATA = CURRENT_DATE, HORA = CURRENT_TIME, OBS = ? WHERE CODIGO = ?"));
    // The header's texts as the store holds them (what was changed is said
    // only of a file stored).
    const QString onde = QStringLiteral("linha %1").arg(linha_);
    const auto texto = [&](int campo, const char* coluna) {
        const fb::Value v = textoOuNulo(campos.at(campo));
        return v.isNull() ? v : fb::Value(trocas_.Troca(v.toString(), onde, QString::fromLatin1(coluna)));
    };
    try {
        cabecalho_->Execute({fb::Value(QStringLiteral("os importada")), texto(1, "ARQ_VERSAO1"), texto(2, "ARQ_VERSAO2"),
                             texto(3, "ARQ_DATAHORA"), quantidade, fb::Value(QStringLiteral("importada")),
                             fb::Value(fb::Value::Storage(int64_t(Resumo.codigoLote)))});
    } catch (const std::exception& e) {
        throw ErroArquivoOs(QStringLiteral("erro em TFrImportaOs::AtribuiCabecalhoOs --> ") + textoFalha(e));
    }
}

void ImportacaoOs::Executa() {
    const QString inicio = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    Resumo.log << QStringLiteral("arquivo: ") + QDir::toNativeSeparators(arquivo_)
               << QStringLiteral("banco de dados: ") + destino_.databaseName
               << QStringLiteral("importação: ") +
                      (tipo_ == ImportacaoOsTipo::Principal ? QStringLiteral("principais registros")
                                                            : QStringLiteral("todos os registros"))
               << QStringLiteral("início: ") + inicio;
    LeitorArquivoOs leitor(arquivo_);
    if (!leitor.Aberto()) {
        Resumo.falha = QStringLiteral("arquivo [") + arquivo_ + QStringLiteral("] não pode ser aberto");
        Resumo.log << Resumo.falha;
        GravaLog();
        return;
    }
    // One service-order import at a time on the database, whichever program
    // runs it; the orders already stored are looked for again under that
    // hold, in the run's own transaction, which then sees what another run
    // committed after the window asked.
    ReservaImportacao reserva(destino_, QStringLiteral("OS"));
    reserva.SegundosEspera = SegundosEsperaReserva;
    fb::Database db(destino_);
    fb::Transaction tr(db);
    try {
        if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo_).fileName()))
            throw std::runtime_error(reserva.Motivo.toStdString());
        // The rows an interrupted run left are cleaned up by one read of each
        // table (when no other program is attached), said in the wait window,
        // before the run looks up its orders and writes under the tables'
        // keys.
        if (!reserva.Interrompida.isEmpty()) {
            Resumo.interrompidaAntes = reserva.Interrompida;
            // Owed until the cleanup says otherwise (a refusal leaves it so).
            Resumo.limpezaDevida.clear();
            for (const QString& t : TabelasOs()) Resumo.limpezaDevida << t.toUpper();
            emit Etapa(reserva.TextoLimpeza());
            QElapsedTimer relogio;
            relogio.start();
            const bool lidas = reserva.LeSobras(TabelasOs(), [this] {
                if (AoPerguntarNaLimpeza) AoPerguntarNaLimpeza();
                return !Interrompe.load();
            });
            Resumo.limpezaDevida = reserva.Devidas();
            emit Etapa(QString());
            if (!lidas) {
                // What the stopped cleanup left (an index kept inactive) is
                // said on this path too.
                Resumo.interrompida = true;
                Resumo.limpezaCancelada = reserva.Avisos;
                Resumo.log << reserva.Avisos;
                throw std::runtime_error("cancelada");
            }
            // Seconds as the summary's reader writes them: "22,4".
            const QString segundos =
                QString::number(double(relogio.elapsed()) / 1000.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
            Resumo.log << (Resumo.limpezaDevida.isEmpty()
                               ? QStringLiteral("importação interrompida antes (%1): o que ela deixou foi limpo em %2 s")
                                     .arg(reserva.Interrompida, segundos)
                               : QStringLiteral("importação interrompida antes (%1): limpeza parcial em %2 s; fica para "
                                                "a próxima importação: %3")
                                     .arg(reserva.Interrompida, segundos,
                                          Resumo.limpezaDevida.join(QStringLiteral(", "))));
            Resumo.log << reserva.Avisos;
        } else {
            // An index a killed cleanup left inactive is made active again.
            reserva.LimpaInterrompida(TabelasOs(), [this](const QString& t) { emit Etapa(t); });
            Resumo.log << reserva.Avisos;
        }
        // The import's attachment meets what a dead run left too, and passes
        // over what the cleanup could not take out.
        db.params() = reserva.ParaGravar(db.params());
        if (db.params().pageBuffers <= 0)
            db.params().pageBuffers = PaginasDaGravacao(QFileInfo(arquivo_).size(), !reserva.Interrompida.isEmpty());
        db.Open();
        // A row that meets another program's open write waits for it a
        // second at a time, hearing the cancel, and asks the user after a
        // while.
        if (!EsperaOutroPrograma.Continua) EsperaOutroPrograma.Continua = [this] { return !Interrompe.load(); };
        if (!EsperaOutroPrograma.Parada) EsperaOutroPrograma.Parada = &Interrompe;
        if (!EsperaOutroPrograma.Aviso) EsperaOutroPrograma.Aviso = [this](const QString& t) { emit Etapa(t); };
        EsperaOutroPrograma.Aplica(tr);
        tr.StartTransaction();
        for (const QString& numero : OrdensJaGravadas(db, tr)) jaImportadas_.insert(numero);
        db_ = &db;
        tr_ = &tr;
        {
            SinkBancoOs sink(db, tr);
            Le(leitor, sink);
            cabecalho_.reset();
        }
        if (Resumo.Gravada()) {
            tr.Commit();
        } else {
            tr.Rollback();
            Resumo.codigoLote = 0;
        }
    } catch (const std::exception& e) {
        if (Resumo.falha.isEmpty() && !Resumo.interrompida) Resumo.falha = textoFalha(e);
        Resumo.log << Resumo.falha;
        Resumo.codigoLote = 0;
        cabecalho_.reset();
        try {
            if (tr.InTransaction()) tr.Rollback();
        } catch (...) {
        }
    }
    db_ = nullptr;
    tr_ = nullptr;
    try {
        if (db.Connected()) db.Close();
    } catch (...) {
    }
    reserva.Solta();
    if (Resumo.semRegistros) Resumo.log << QStringLiteral("nenhum registro aceito: nada foi gravado");
    if (Resumo.nadaAImportar) Resumo.log << QStringLiteral("todas as ordens já importadas: nada foi gravado");
    if (Resumo.interrompida) Resumo.log << QStringLiteral("cancelada pelo usuário: nada foi gravado");
    Resumo.log << QStringLiteral("fim: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    GravaLog();
}

int ImportacaoOs::PaginasDaGravacao(qint64 bytesDoArquivo, bool aposMorta) {
    if (aposMorta) return ReservaImportacao::PaginasDoCache;
    const qint64 paginas = bytesDoArquivo / 8192;
    return paginas > 256 ? int(std::min<qint64>(paginas, ReservaImportacao::PaginasDoCache)) : 0;
}

QStringList ImportacaoOs::TabelasOs() {
    QStringList r{QStringLiteral("OS_CADIMPORTA")};
    for (const GravadorOs& g : GravadoresOs())
        if (!r.contains(QLatin1String(g.tabela))) r << QLatin1String(g.tabela);
    return r;
}

QSet<qint64> ImportacaoOs::NumerosGravados(fb::Database& db, fb::Transaction& tr, const QSet<qint64>& procurados) {
    QSet<qint64> r;
    if (procurados.isEmpty()) return r;
    fb::BoundCommand leitura(db, tr, QStringLiteral("SELECT NUMERO FROM ") + QLatin1String(kTabelaOrdens));
    leitura.EachRow({}, [&](const std::vector<fb::Value>& linha) {
        if (linha.at(0).isNull()) return;
        const qint64 n = linha.at(0).toInt64();
        if (procurados.contains(n)) r.insert(n);
    });
    return r;
}

QString ImportacaoOs::AlgumasOrdens(const QStringList& ordens) {
    constexpr int kNomeadas = 10;
    QString t = ordens.mid(0, kNomeadas).join(QStringLiteral(", "));
    if (ordens.size() > kNomeadas) t += QStringLiteral(" e mais %1").arg(ordens.size() - kNomeadas);
    return QStringLiteral("%1 (%2)").arg(ordens.size()).arg(t);
}

QStringList ImportacaoOs::OrdensJaGravadas(fb::Database& db, fb::Transaction& tr) const {
    QStringList r;
    LeitorArquivoOs leitor(arquivo_);
    if (!leitor.Aberto()) return r;
    // The file's orders first, each number once, in the file's order, with
    // its value as bound to the integer column (rounded to units); then the
    // table's numbers read once.
    struct Ordem {
        QString numero;
        qint64 unidades;
    };
    std::vector<Ordem> ordens;
    QSet<QString> lidas;
    QSet<qint64> procurados;
    QString linha;
    // A line whose text nowhere reads 2032 holds no such record: it comes
    // back empty.
    while (leitor.Proxima(linha, "2032")) {
        const QStringList campos = SeparaCamposOs(linha);
        if (campos.size() < 2 || campos.at(0) != QStringLiteral("2032")) continue;
        const QString numero = Rotinasgerais::SqlValor(campos.at(1));
        if (numero == QStringLiteral("NULL") || lidas.contains(numero)) continue;
        lidas.insert(numero);
        qint64 unidades = 0;
        try {
            unidades = ValorCampoOs('N', campos.at(1)).toDecimal(0).value;
        } catch (const ErroArquivoOs&) {
            // A number that is none: the reading names it in its place.
            continue;
        }
        ordens.push_back({numero, unidades});
        procurados.insert(unidades);
    }
    const QSet<qint64> gravados = NumerosGravados(db, tr, procurados);
    for (const Ordem& o : ordens)
        if (gravados.contains(o.unidades)) r << o.numero;
    return r;
}

void ImportacaoOs::Le(LeitorArquivoOs& leitor, SinkRegistrosOs& sink) {
    LeLinhas(leitor, sink);
    Resumo.caracteresTrocados = trocas_.AvisosDoArquivo(QFileInfo(arquivo_).fileName());
    // The bytes not taken as written are named however the reading ended:
    // a line that a NUL cut short may be the one that stopped it.
    Resumo.avisos << leitor.LinhasComNulo();
    if (leitor.PrimeiraLinhaUtf8() > 0) Resumo.avisos << Rotinasgerais::AvisoLinhasUtf8(leitor.PrimeiraLinhaUtf8());
}

void ImportacaoOs::LeLinhas(LeitorArquivoOs& leitor, SinkRegistrosOs& sink) {
    QString linha;
    QStringList avisos;
    // Rows written per writer, added to the tables' counts however the
    // reading ends.
    struct Contagem {
        std::vector<std::pair<const GravadorOs*, int>> porGravador;
        QMap<QString, int>& porTabela;
        void Conta(const GravadorOs* g) {
            for (auto& [gravador, n] : porGravador)
                if (gravador == g) {
                    ++n;
                    return;
                }
            porGravador.emplace_back(g, 1);
        }
        ~Contagem() {
            for (const auto& [g, n] : porGravador) porTabela[QString::fromLatin1(g->tabela)] += n;
        }
    } contagem{{}, Resumo.linhasPorTabela};
    QSet<QString> puladas;
    while (true) {
        if (Interrompe.load()) {
            Resumo.interrompida = true;
            return;
        }
        if (AoLerLinha) AoLerLinha(leitor.NumeroLinha() + 1);
        if (!leitor.Proxima(linha)) break;
        ++Resumo.linhasLidas;
        linha_ = leitor.NumeroLinha();
        bool aspaAberta = false;
        const QStringList campos = SeparaCamposOs(linha, &aspaAberta);
        // A last line without its end is taken by the rule of any line (a
        // quoted field it leaves open keeps it out), and named.
        if (!leitor.FimDeLinha() && !campos.isEmpty()) {
            const QString aviso = text::AvisoUltimaLinhaSemFim(leitor.NumeroLinha());
            Resumo.avisos << aviso;
            Resumo.log << aviso;
        }
        if (campos.isEmpty()) continue;
        if (!CodigoAceitoOs(campos.at(0))) {
            // A line of no record the file may hold (a line of another file,
            // junk): left out, and named.
            const QString pulada = QStringLiteral("linha %1 sem código de registro aceito, pulada: ")
                                       .arg(leitor.NumeroLinha()) +
                                   text::Cita(linha);
            if (Resumo.linhasSemCodigo++ == 0) Resumo.primeiraSemCodigo = pulada;
            Resumo.log << pulada;
            continue;
        }
        const QString& codigo = campos.at(0);
        if (aspaAberta) {
            // Its last field is cut: nothing of it is stored.
            const QString recusa = QStringLiteral("linha %1, código %2: não gravada: a linha termina dentro de um "
                                                  "campo entre aspas (linha cortada): ")
                                       .arg(leitor.NumeroLinha())
                                       .arg(codigo) +
                                   text::Cita(linha);
            Resumo.linhasRecusadas << recusa;
            Resumo.log << recusa;
            continue;
        }
        try {
            if (Resumo.codigoLote == 0) CadastraImportaOs();
            ++Resumo.registrosAceitos;
            if (codigo == QStringLiteral("1000")) {
                emit CabecalhoListado(TextoCabecalhoOs(campos));
                AtribuiCabecalhoOs(linha);
            } else if (codigo.startsWith(QStringLiteral("240"))) {
                // Accepted codes of no source table: the full import notes
                // them and goes on.
                if (tipo_ == ImportacaoOsTipo::Completa)
                    Resumo.log << QStringLiteral("linha %1, código %2 sem tratamento, pulada: ")
                                      .arg(leitor.NumeroLinha())
                                      .arg(codigo) +
                                      text::Cita(campos.join(QStringLiteral(" | ")));
            } else if (codigo.endsWith(QLatin1Char('1'))) {
                if (CabecalhoListadoOs(tipo_, codigo)) emit CabecalhoListado(TextoCabecalhoOs(campos));
            } else if (const GravadorOs* g = GravadorOsDoCodigo(codigo, tipo_)) {
                avisos.clear();
                if (EscreveRegistroOs(*g, campos, Resumo.codigoLote, jaImportadas_, sink, &avisos, &trocas_,
                                      QStringLiteral("linha %1").arg(leitor.NumeroLinha()))) {
                    contagem.Conta(g);
                    if (g->campoSalto > 0) ++Resumo.linhasDeOrdens;
                } else {
                    ++Resumo.linhasPuladas;
                    const QString& os = campos.at(g->campoSalto);
                    if (!puladas.contains(os)) {
                        puladas.insert(os);
                        Resumo.ordensPuladas << os;
                    }
                }
                for (const QString& a : avisos)
                    Resumo.log << QStringLiteral("linha %1, código %2: ").arg(leitor.NumeroLinha()).arg(codigo) + a;
            }
        } catch (const std::exception& e) {
            // Stopped while the row waited for another program: a cancel
            // like the one between lines, the line not stored.
            if (EsperaOutroPrograma.Cancelada()) {
                Resumo.interrompida = true;
                Resumo.log << QStringLiteral("linha %1: ").arg(leitor.NumeroLinha()) + textoFalha(e);
                return;
            }
            Resumo.falha = textoFalha(e);
            // An order the unique key refuses: said with its number and
            // lines, not in the engine's words.
            if (const auto* o = dynamic_cast<const ErroArquivoOs*>(&e);
                o && (o->CodigoBanco == fb::gds::duplicate_in_unique_index || o->CodigoBanco == fb::gds::unique_key_violation)) {
                const GravadorOs* g = GravadorOsDoCodigo(codigo, tipo_);
                if (const auto n = g ? NumeroDaOrdem(*g, campos) : std::nullopt) {
                    const QString prefixo =
                        QStringLiteral("erro em TFrImportaOs::") + QString::fromLatin1(g->metodo) + QStringLiteral(" --> ");
                    const int antes = LinhaGravadaDaOrdem(*g, *n, leitor.NumeroLinha());
                    Resumo.falha = antes > 0 ? prefixo + QStringLiteral("a ordem de serviço %1 está duas vezes no "
                                                                        "arquivo, nas linhas %2 e %3")
                                                             .arg(*n)
                                                             .arg(antes)
                                                             .arg(leitor.NumeroLinha())
                                             : prefixo + QStringLiteral("a ordem de serviço %1 da linha %2 já está gravada")
                                                             .arg(*n)
                                                             .arg(leitor.NumeroLinha());
                }
            }
            if (!leitor.NulDaLinha().isEmpty())
                Resumo.falha += QStringLiteral(" (a linha tem um ") + leitor.NulDaLinha() +
                                QStringLiteral(": o texto dela depois dele não foi lido)");
            Resumo.linhaFalha = leitor.NumeroLinha();
            Resumo.codigoFalha = codigo;
            Resumo.camposFalha = campos;
            QString entrada = QStringLiteral("linha %1, código %2").arg(leitor.NumeroLinha()).arg(codigo);
            if (const auto* o = dynamic_cast<const ErroArquivoOs*>(&e); o && o->Campo >= 0)
                entrada += QStringLiteral(", campo %1").arg(o->Campo) +
                           (o->Campo < campos.size() ? QStringLiteral(" [") + text::Cita(campos.at(o->Campo)) + QLatin1Char(']')
                                                     : QString());
            Resumo.log << entrada + QStringLiteral(": ") + Resumo.falha;
            if (const GravadorOs* g = GravadorOsDoCodigo(codigo, tipo_))
                Resumo.log << QStringLiteral("comando: ") + TextoComandoOs(*g, campos, Resumo.codigoLote);
            return;
        }
    }
    if (Resumo.registrosAceitos == 0) Resumo.semRegistros = true;
    // Order rows skipped and none written: the file of orders was imported
    // before, and a batch of its registers alone would count as a new
    // import. (The full import is about the other registers.)
    else if (tipo_ == ImportacaoOsTipo::Principal && Resumo.linhasDeOrdens == 0 && Resumo.linhasPuladas > 0)
        Resumo.nadaAImportar = true;
}

std::optional<qint64> ImportacaoOs::NumeroDaOrdem(const GravadorOs& g, const QStringList& campos) {
    if (g.campoSalto <= 0 || qstrcmp(g.tabela, kTabelaOrdens) != 0 || g.campoSalto >= campos.size()) return {};
    try {
        return ValorCampoOs('N', campos.at(g.campoSalto)).toDecimal(0).value;
    } catch (const std::exception&) {
        return {};
    }
}

int ImportacaoOs::LinhaGravadaDaOrdem(const GravadorOs& g, qint64 numero, int antesDe) const {
    LeitorArquivoOs leitor(arquivo_);
    if (!leitor.Aberto()) return 0;
    QString linha;
    while (leitor.Proxima(linha, g.codigo) && leitor.NumeroLinha() < antesDe) {
        const QStringList campos = SeparaCamposOs(linha);
        if (campos.isEmpty() || campos.at(0) != QLatin1String(g.codigo)) continue;
        // A line of an order already stored was skipped, not written.
        if (NumeroDaOrdem(g, campos) == numero && !jaImportadas_.contains(campos.at(g.campoSalto)))
            return leitor.NumeroLinha();
    }
    return 0;
}

void ImportacaoOs::GravaLog() {
    if (PastaLog.isEmpty()) return;
    try {
        QDir().mkpath(PastaLog);
        const QString nome = QFileInfo(arquivo_).completeBaseName() + QStringLiteral("_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")) +
                             QStringLiteral(".txt");
        const QString caminho = QDir(PastaLog).filePath(nome);
        Resumo.arquivoLog = caminho;
        QStringList linhas = Resumo.log;
        linhas << QString() << Resumo.Linhas();
        // A log that names characters the Windows code page lacks (the
        // file's name, the texts stored with "?") keeps them in UTF-8.
        bool cabe = true;
        for (const QString& l : linhas) cabe = cabe && text::Cp1252::canEncode(l);
        if (cabe)
            Rotinasgerais::GravaLinhasTexto(caminho, linhas);
        else
            Rotinasgerais::GravaLinhasTextoUtf8(caminho, linhas);
    } catch (const std::exception& e) {
        Resumo.arquivoLog.clear();
        Resumo.log << QStringLiteral("o log não pôde ser gravado: ") + textoFalha(e);
    }
}
